/*
 * Keeps two spectra as interleaved frequency and amplitude vertices and draws each as a filled
 * band with a line. The frequencies are laid out once at construction; after that just the curve's
 * amplitudes change, written by the message thread and copied for drawing by the OpenGL thread,
 * both under pointsLock. The vertex shader turns amplitudes into decibels and screen positions, so
 * the vertices hold plain magnitudes.
 */
#include "ui/fx/EQGLCore.h"

namespace zevrin
{

using namespace juce::gl;

namespace
{
// The order here and in Uniforms has to match the name lists that the constructor gives the
// shader.
enum Attributes : size_t
{
    amplitudeAttribute,
    frequencyAttribute
};

enum Uniforms : size_t
{
    sourceColour,
    xRangeUniform,
    yRangeUniform,
    freqInLog10Range,
    fftLengthUniform,
    fragYRange
};

const juce::Colour preFill = juce::Colours::white.withAlpha (0.06f), preLine = juce::Colours::white.withAlpha (0.15f),
                   postFill = juce::Colours::white.withAlpha (0.03f), postLine = juce::Colours::white.withAlpha (0.5f);

// An amplitude of a tenth of fftLength is -20 dB and lands 70/90 of the way up the display. The
// frequency attribute is already a log10 value, so x needs just a linear mapping.
constexpr auto vertexShader = R"(
    attribute float frequency;
    attribute float amplitude;
    uniform float fftLength;
    uniform vec2 xRange;
    uniform vec2 yRange;
    uniform vec2 freqInLog10Range;
    uniform vec4 sourceColour;
    varying vec4 colour;

    void main()
    {
        colour = sourceColour;
        float decibels = log2 (amplitude / fftLength) / log2 (10.0) * 20.0;
        float y = yRange.x + ((decibels + 90.0) / 90.0) * (yRange.y - yRange.x);
        float x = xRange.x + (xRange.y - xRange.x) * (frequency - freqInLog10Range.x)
                                 / (freqInLog10Range.y - freqInLog10Range.x);
        gl_Position = vec4 (x, y, 0.0, 1.0);
    })";

float toFloat (int value) noexcept
{
    return static_cast<float> (value);
}
} // namespace

// A width of 1032 pixels gives 516 points. The area has to be wide enough for at least two, since
// the spacing divides by numPoints - 1.
EQGLCore::EQGLCore (juce::Rectangle<int> area, juce::Rectangle<int> surface, int fftSize)
    : numPoints (static_cast<int> (toFloat (area.getWidth()) / pointStep)),
      fftLength (fftSize),
      floorGain (floorDb <= -100.0f ? 0.0f : std::pow (10.0f, floorDb / 20.0f)),
      displayArea (area, surface),
      frequencyRange (std::log10 (20.0f), std::log10 (20000.0f)),
      shader ("The equaliser's spectra",
              { "amplitude", "frequency" },
              { "sourceColour", "xRange", "yRange", "freqInLog10Range", "fftLength", "fragYRange" })
{
    buildSpectrumMesh();
}

void EQGLCore::buildSpectrumMesh()
{
    indices = buildBandIndices (numPoints);
    // Each point takes two floats, first for the numPoints points of the curve, then for as many
    // on the base line. The base line's amplitudes stay at floorGain, as later updates write just
    // the first half.
    prePoints.assign (static_cast<size_t> (4 * numPoints), floorGain);

    for (int j = 0; j < numPoints; ++j)
    {
        const auto frequency =
            frequencyRange.x + toFloat (j) * (frequencyRange.y - frequencyRange.x) / toFloat (numPoints - 1);
        prePoints[static_cast<size_t> (2 * j)] = frequency;
        prePoints[static_cast<size_t> (2 * (numPoints + j))] = frequency;
    }

    postPoints = prePoints;
    drawnPre = prePoints;
    drawnPost = prePoints;
}

// Interpolates linearly by position alone, ignoring the x of each pair. With 3 pairs for 5 points,
// point 1 lies at 0.5, halfway between the first two pairs. Fewer than two pairs leave the points
// as they were. The caller holds pointsLock.
void EQGLCore::resample (std::span<const float> pairs, std::vector<float>& points) const
{
    const auto numGiven = static_cast<int> (pairs.size() / 2);

    if (numGiven < 2)
        return;

    for (int j = 0; j < numPoints; ++j)
    {
        const auto position = toFloat (j) * toFloat (numGiven - 1) / toFloat (numPoints - 1);
        // The last point falls exactly on the last pair; stepping back by one keeps the pair above
        // it in range, with a fraction of 1.
        const auto below = std::min (static_cast<int> (position), numGiven - 2);
        const auto fraction = position - toFloat (below);
        const auto a = pairs[static_cast<size_t> (2 * below + 1)], b = pairs[static_cast<size_t> (2 * below + 3)];
        points[static_cast<size_t> (2 * j + 1)] = a + (b - a) * fraction;
    }
}

void EQGLCore::setSpectra (std::span<const float> prePairs, std::span<const float> postPairs)
{
    // One lock covers both spectra, so that a frame never pairs a new one with an old one.
    const std::scoped_lock lock (pointsLock);
    resample (prePairs, prePoints);
    resample (postPairs, postPoints);
    idle = false;
}

void EQGLCore::resetSpectra()
{
    const std::scoped_lock lock (pointsLock);

    for (auto* points : { &prePoints, &postPoints })
        for (int j = 0; j < numPoints; ++j)
            (*points)[static_cast<size_t> (2 * j + 1)] = floorGain;

    idle = true;
}

float EQGLCore::getPreAmplitude (int index) const
{
    const std::scoped_lock lock (pointsLock);
    return prePoints.at (static_cast<size_t> (2 * index + 1));
}

float EQGLCore::getPostAmplitude (int index) const
{
    const std::scoped_lock lock (pointsLock);
    return postPoints.at (static_cast<size_t> (2 * index + 1));
}

//==============================================================================
void EQGLCore::createSpectrumShader (juce::OpenGLContext& context)
{
    // Only the lower edge is needed: the base line lies far below the display, and is cut off at its bottom.
    if (shader.build (context, vertexShader, bandFragmentShader))
        juce::Logger::writeToLog ("GLSL: v" + juce::String (juce::OpenGLShaderProgram::getLanguageVersion(), 2));
}

void EQGLCore::renderSpectrum (float renderScale)
{
    if (! shader.beginFrame (! idle))
        return;

    {
        // The lock covers just the copies, so the message thread does not wait for the drawing.
        const std::scoped_lock lock (pointsLock);
        drawnPre = prePoints;
        drawnPost = postPoints;
    }

    displayArea.setRowUniforms (shader, yRangeUniform, fragYRange, renderScale);
    shader.uniform (xRangeUniform).set (displayArea.xRange.x, displayArea.xRange.y);
    shader.uniform (freqInLog10Range).set (frequencyRange.x, frequencyRange.y);
    shader.uniform (fftLengthUniform).set (toFloat (fftLength));

    // The spectrum before the equaliser is drawn first, so the one after it lies on top.
    shader.drawBand (sourceColour, frequencyAttribute, amplitudeAttribute, drawnPre, indices,
                     { preFill, preLine, numPoints, 1.0f });
    shader.drawBand (sourceColour, frequencyAttribute, amplitudeAttribute, drawnPost, indices,
                     { postFill, postLine, numPoints, 1.0f });
}

} // namespace zevrin
