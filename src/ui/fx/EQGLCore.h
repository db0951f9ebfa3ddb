#pragma once

#include "ui/gl/GLShaderHolder.h"

#include <mutex>

namespace zevrin
{

/** Draws the live spectra before and after the equaliser with OpenGL: each a translucent area up to a line, over a
    logarithmic axis from 20 Hz to 20 kHz and a level axis from -90 dB at the display's bottom to 0 dB at its top.

    The message thread hands over magnitudes with setSpectra() and resetSpectra(); the OpenGL thread takes a copy of
    them under a lock at each frame, so that it never draws half of one frame and half of the next.
*/
class EQGLCore
{
public:
    static constexpr float floorDb = -90.0f, pointStep = 2.0f;

    /** `area` is the display within `surface`, both in page pixels; `fftLength` is what the magnitudes are scaled by.
     */
    EQGLCore (juce::Rectangle<int> area, juce::Rectangle<int> surface, int fftLength);

    /** Message thread. Each span holds (x, magnitude) pairs of a spectrum in equal log steps from 20 Hz to 20 kHz; they
        are resampled onto the display's points. The spectra show from now on.
    */
    void setSpectra (std::span<const float> prePairs, std::span<const float> postPairs);

    /** Message thread: lays both spectra on the floor, and hides them until the next setSpectra(). */
    void resetSpectra();

    bool isIdle() const noexcept { return idle; }

    /** OpenGL thread, at each new context. */
    void createSpectrumShader (juce::OpenGLContext&);

    /** OpenGL thread, when the context closes. */
    void releaseSpectrumShader() { shader.release(); }

    /** OpenGL thread, after the page's background. `renderScale` is physical pixels per page pixel. */
    void renderSpectrum (float renderScale);

    bool hasSpectrumShader() const noexcept { return shader.isBuilt(); }

    // The geometry, in normalised device coordinates and in pixels from the surface's bottom.
    juce::Point<float> getXRange() const noexcept { return displayArea.xRange; }
    juce::Point<float> getYRange() const noexcept { return displayArea.yRange; }
    juce::Point<float> getFragmentRange() const noexcept { return displayArea.fragmentRows; }
    int getNumPoints() const noexcept { return numPoints; }
    float getFloorGain() const noexcept { return floorGain; }

    /** The amplitude of curve point `index` as handed over (message thread). */
    float getPreAmplitude (int index) const;
    float getPostAmplitude (int index) const;

private:
    void buildSpectrumMesh();
    void resample (std::span<const float> pairs, std::vector<float>& points) const;

    const int numPoints;
    const int fftLength;
    const float floorGain;
    const GLDisplayArea displayArea;
    const juce::Point<float> frequencyRange;

    std::vector<GLuint> indices;

    mutable std::mutex pointsLock;
    std::vector<float> prePoints, postPoints; // frequency and amplitude of each point: the curve, then the base line
    std::atomic<bool> idle { false };

    std::vector<float> drawnPre, drawnPost; // the OpenGL thread's copies
    GLShaderHolder shader;
};

} // namespace zevrin
