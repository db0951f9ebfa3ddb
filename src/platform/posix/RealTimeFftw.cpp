// JUCE asks FFTW for real transforms in place and at any alignment. FFTW answers with plans that call malloc for every
// transform, which the audio thread must not do, and that leave out its vector code. The linker sends JUCE's calls
// here (--wrap, see CMakeLists.txt), where each real plan gets two aligned buffers of its own and runs between them.
// In return, one juce::dsp::FFT must not be used by two threads at once.

#include <fftw3.h>

#include <algorithm>
#include <memory>

extern "C"
{
    decltype (fftwf_plan_dft_1d) __real_fftwf_plan_dft_1d;
    decltype (fftwf_plan_dft_r2c_1d) __real_fftwf_plan_dft_r2c_1d;
    decltype (fftwf_plan_dft_c2r_1d) __real_fftwf_plan_dft_c2r_1d;
    decltype (fftwf_execute_dft) __real_fftwf_execute_dft;
    decltype (fftwf_destroy_plan) __real_fftwf_destroy_plan;
}

namespace zevrin
{

struct AlignedFloats
{
    explicit AlignedFloats (int count = 0) : size (static_cast<size_t> (count)) {}

    fftwf_complex* asComplex() const noexcept { return reinterpret_cast<fftwf_complex*> (data.get()); }

    size_t size;
    std::unique_ptr<float[], decltype (&fftwf_free)> data { fftwf_alloc_real (size), fftwf_free };
};

/** What JUCE holds in the place of FFTW's plan. Complex plans leave the buffers empty. */
struct FftwPlan
{
    void runThroughBuffers (const float* source, float* destination) const noexcept
    {
        std::copy_n (source, input.size, input.data.get());
        fftwf_execute (native);
        std::copy_n (output.data.get(), output.size, destination);
    }

    AlignedFloats input, output;
    fftwf_plan native = nullptr;
};

/** Each module has a planner of its own, which would stay behind whenever a host unloads it. */
[[gnu::destructor]] static void freePlanner()
{
    fftwf_cleanup();
}

extern "C"
{
    FftwPlan* __wrap_fftwf_plan_dft_1d (int size, fftwf_complex* in, fftwf_complex* out, int sign, unsigned flags)
    {
        return new FftwPlan { AlignedFloats(), AlignedFloats(), __real_fftwf_plan_dft_1d (size, in, out, sign, flags) };
    }

    FftwPlan* __wrap_fftwf_plan_dft_r2c_1d (int size, float*, fftwf_complex*, unsigned)
    {
        auto* plan = new FftwPlan { AlignedFloats (size), AlignedFloats (size + 2) };
        plan->native =
            __real_fftwf_plan_dft_r2c_1d (size, plan->input.data.get(), plan->output.asComplex(), FFTW_ESTIMATE);
        return plan;
    }

    FftwPlan* __wrap_fftwf_plan_dft_c2r_1d (int size, fftwf_complex*, float*, unsigned)
    {
        auto* plan = new FftwPlan { AlignedFloats (size + 2), AlignedFloats (size) };
        plan->native =
            __real_fftwf_plan_dft_c2r_1d (size, plan->input.asComplex(), plan->output.data.get(), FFTW_ESTIMATE);
        return plan;
    }

    void __wrap_fftwf_execute_dft (const FftwPlan* plan, fftwf_complex* in, fftwf_complex* out)
    {
        __real_fftwf_execute_dft (plan->native, in, out);
    }

    void __wrap_fftwf_execute_dft_r2c (const FftwPlan* plan, const float* samples, float* bins)
    {
        plan->runThroughBuffers (samples, bins);
    }

    void __wrap_fftwf_execute_dft_c2r (const FftwPlan* plan, const float* bins, float* samples)
    {
        plan->runThroughBuffers (bins, samples);
    }

    void __wrap_fftwf_destroy_plan (FftwPlan* plan)
    {
        __real_fftwf_destroy_plan (plan->native);
        delete plan;
    }
}

} // namespace zevrin
