/*
 * Keeps three scrolling histories as ready-made vertex arrays and draws them with one shader.
 * pushValues and hideAndClear change the arrays under historyLock; render copies them under the
 * same lock and draws from the copies, so that a push never waits for the drawing itself. Only
 * amplitudes move, while each x stays where the constructor put it.
 */
#include "ui/fx/WaveUIGL.h"

namespace zevrin
{

using namespace juce::gl;

namespace
{
// These enumerators index the name lists that the constructor gives to shader, so both have to
// keep the same order. The same holds for Uniforms.
enum Attributes : size_t
{
    amplitudeAttribute,
    pointXAttribute
};

enum Uniforms : size_t
{
    sourceColour,
    yRangeUniform,
    fragYRange
};

const juce::Colour inputFill = juce::Colours::white.withAlpha (0.06f),
                   inputEdge = juce::Colours::white.withAlpha (0.15f),
                   outputFill = juce::Colours::white.withAlpha (0.03f),
                   outputEdge = juce::Colours::white.withAlpha (0.5f),
                   reductionColour = juce::Colour::fromFloatRGBA (0.93333f, 0.0f, 0.22353f, 0.75f);

// An amplitude of -60 lands on yRange.x and 0 on yRange.y, so -30 is halfway up. clearedDb, at
// -61, lies a sixtieth of the height below the area.
constexpr auto vertexShader = R"(
    attribute float amplitude;
    attribute float pointX;
    uniform vec2 yRange;
    uniform vec4 sourceColour;
    varying vec4 colour;

    void main()
    {
        colour = sourceColour;
        float height = yRange.y - yRange.x;
        gl_Position = vec4 (pointX, yRange.x + (amplitude / 60.0 + 1.0) * height, 0.0, 1.0);
    })";

float toFloat (int value) noexcept
{
    return static_cast<float> (value);
}

size_t at (int index) noexcept
{
    return static_cast<size_t> (index);
}
} // namespace

WaveUIGL::WaveUIGL (juce::Rectangle<int> area, juce::Rectangle<int> surface)
    : numPoints (area.getWidth() / pointSpacing),
      displayArea (area, surface),
      shader ("The compressor's history", { "amplitude", "pointX" }, { "sourceColour", "yRange", "fragYRange" })
{
    step = toFloat (pointSpacing) * 2.0f / toFloat (surface.getWidth());

    indices = buildBandIndices (numPoints);
    // A band has 2 * numPoints vertices of two floats each. The bottom row starts at vertex
    // numPoints and keeps clearedDb for good.
    inputBand.assign (at (4 * numPoints), clearedDb);

    for (int i = 0; i < numPoints; ++i)
    {
        inputBand[at (2 * i + 1)] = getPointX (i);
        inputBand[at (2 * (numPoints + i) + 1)] = getPointX (i);
    }

    outputBand = inputBand;
    reductionLine.assign (inputBand.begin(), inputBand.begin() + 2 * numPoints);

    for (int i = 0; i < numPoints; ++i)
        reductionLine[at (2 * i)] = 0.0f;

    drawnInput = inputBand;
    drawnOutput = outputBand;
    drawnReduction = reductionLine;
}

float WaveUIGL::getPointX (int index) const noexcept
{
    // The newest point sits on the area's right edge, and each older one lies a step further left.
    return displayArea.xRange.y - toFloat (numPoints - 1 - index) * step;
}

// Moves the amplitudes one point to the left: -10, -20, -30 with -5 pushed becomes -20, -30, -5.
// `count` has to be at least 1; for a band it is numPoints, not the number of vertices, or the
// bottom row would scroll too.
void WaveUIGL::shiftIn (std::vector<float>& vertices, int count, float value)
{
    for (int i = 0; i < count - 1; ++i)
        vertices[at (2 * i)] = vertices[at (2 * (i + 1))];

    vertices[at (2 * (count - 1))] = value;
}

void WaveUIGL::pushValues (float inputDb, float outputDb, float gainReductionDb)
{
    const std::scoped_lock lock (historyLock);
    shiftIn (inputBand, numPoints, inputDb);
    shiftIn (outputBand, numPoints, outputDb);
    shiftIn (reductionLine, numPoints, gainReductionDb);
    hidden = false;
}

void WaveUIGL::hideAndClear()
{
    const std::scoped_lock lock (historyLock);

    for (int i = 0; i < numPoints; ++i)
    {
        inputBand[at (2 * i)] = clearedDb;
        outputBand[at (2 * i)] = clearedDb;
        reductionLine[at (2 * i)] = 0.0f;
    }

    hidden = true;
}

float WaveUIGL::getInputLevel (int index) const
{
    const std::scoped_lock lock (historyLock);
    return inputBand.at (at (2 * index));
}

float WaveUIGL::getOutputLevel (int index) const
{
    const std::scoped_lock lock (historyLock);
    return outputBand.at (at (2 * index));
}

float WaveUIGL::getGainReduction (int index) const
{
    const std::scoped_lock lock (historyLock);
    return reductionLine.at (at (2 * index));
}

//==============================================================================
void WaveUIGL::createShaders (juce::OpenGLContext& context)
{
    // The bands' bottom rows lie just under the area: cutting there ends them on its lower edge.
    shader.build (context, vertexShader, bandFragmentShader);
}

void WaveUIGL::render (float renderScale)
{
    // `hidden` is atomic because it is read here before the lock is taken.
    if (! shader.beginFrame (! hidden))
        return;

    {
        const std::scoped_lock lock (historyLock);
        drawnInput = inputBand;
        drawnOutput = outputBand;
        drawnReduction = reductionLine;
    }

    displayArea.setRowUniforms (shader, yRangeUniform, fragYRange, renderScale);

    // Later draws blend over earlier ones, so the reduction line ends up on top of both bands.
    shader.drawBand (sourceColour, amplitudeAttribute, pointXAttribute, drawnInput, indices,
                     { inputFill, inputEdge, numPoints, 1.0f });
    shader.drawBand (sourceColour, amplitudeAttribute, pointXAttribute, drawnOutput, indices,
                     { outputFill, outputEdge, numPoints, 2.0f });
    shader.setColour (sourceColour, reductionColour);
    shader.drawPairsAsLine (amplitudeAttribute, pointXAttribute, drawnReduction, numPoints, 2.0f);
}

} // namespace zevrin
