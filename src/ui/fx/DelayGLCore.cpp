/*
 * Keeps a history of send levels for two channels and draws each as a band curved around its own
 * centre. pushLevel turns a level into a radius and adds it to a line under the lock; renderLevels
 * copies both lines under the same lock and draws the copies. createShaders has to build the
 * shader before frames are drawn.
 */
#include "ui/fx/DelayGLCore.h"

namespace zevrin
{

using namespace juce::gl;

namespace
{
// These values index the names given to the shader in the constructor, as those of Uniforms do, so
// both orders must match.
enum Attributes : size_t
{
    radiusAttribute,
    angleAttribute
};

enum Uniforms : size_t
{
    centreUniform,
    heightOverWidthUniform
};

// Angle index 0 points left of the centre, 50 straight down and 100 right. The factor on x keeps
// the arc round on a surface that is not square.
constexpr auto vertexShader = R"(
    attribute float radius;
    attribute float angleIndex;
    uniform vec2 centerPosition;
    uniform float heightOverWidth;

    void main()
    {
        float theta = angleIndex * (3.14159265358 / 100.0);
        gl_Position = vec4 (centerPosition.x - radius * cos (theta) * heightOverWidth,
                            centerPosition.y - radius * sin (theta), 0.0, 1.0);
    })";

constexpr auto fragmentShader = R"(
    void main()
    {
        gl_FragColor = vec4 (0.0, 0.6902, 0.9255, 0.18);
    })";

// Below this, after the send gain's allowance, a level draws nothing above the inner edge.
constexpr float silentDb = -80.0f, loudestSwing = 1.2f;

size_t at (int index) noexcept
{
    return static_cast<size_t> (index);
}
} // namespace

DelayGLCore::DelayGLCore (juce::Rectangle<int> surface)
    : shader ("The echo's send levels", { "radius", "angleIndex" }, { "centerPosition", "heightOverWidth" })
{
    const auto w = static_cast<float> (surface.getWidth()), h = static_cast<float> (surface.getHeight());
    // Normalised coordinates span 2 units over the height, so on a surface 400 pixels high a pixel
    // is 0.005.
    pixelsToRadius = 2.0f / h;
    heightOverWidth = h / w;

    const auto toNdc = [&] (juce::Point<int> p)
    { return juce::Point (static_cast<float> (p.x) * 2.0f / w - 1.0f, 1.0f - static_cast<float> (p.y) * 2.0f / h); };
    leftCentreNdc = toNdc (leftCentre);
    rightCentreNdc = toNdc (rightCentre);

    indices = buildBandIndices (numPoints);
    // Two edges of numPoints vertices, with a radius and an angle index for each vertex. The first
    // half is the moving outer edge, the second the fixed inner one.
    leftLine.resize (at (4 * numPoints));

    for (int step = 0; step < numPoints; ++step)
    {
        for (const auto vertex : { step, numPoints + step })
        {
            leftLine[at (2 * vertex)] = static_cast<float> (innerRadius) * pixelsToRadius;
            leftLine[at (2 * vertex + 1)] = static_cast<float> (step);
        }
    }

    rightLine = leftLine;
    drawnLeft = leftLine;
    drawnRight = leftLine;
}

float DelayGLCore::radiusFor (float levelDb, float sendDb) noexcept
{
    // A level is judged against the send that produced it: -10 dB sent at 0 dB swings the whole way.
    const auto level = levelDb + 10.0f - static_cast<float> (0.95 * sendDb);

    if (level < silentDb)
        return static_cast<float> (innerRadius);

    // A level of -30 dB sent at 0 dB becomes -20 and swings a tenth of the way; 0 dB would give
    // about 3.16 and is held at 1.2, a little past the outer radius.
    return static_cast<float> (innerRadius)
           + std::min (std::pow (10.0f, level / 20.0f), loudestSwing) * static_cast<float> (outerRadius - innerRadius);
}

void DelayGLCore::pushLevel (Line line, float levelDb, float sendDb)
{
    const std::scoped_lock lock (linesLock);
    auto& vertices = lineOf (line);

    // Moves the radii one step towards the start and drops the oldest; the angle indices between
    // them stay in place. The newest level goes in at the last step.
    for (int step = 1; step < numPoints; ++step)
        vertices[at (2 * (step - 1))] = vertices[at (2 * step)];

    vertices[at (2 * (numPoints - 1))] = radiusFor (levelDb, sendDb) * pixelsToRadius;
    idle = false;
}

void DelayGLCore::flattenLevelLines()
{
    resetLevelLine (Line::left);
    resetLevelLine (Line::right);
    idle = true;
}

void DelayGLCore::resetLevelLine (Line line)
{
    const std::scoped_lock lock (linesLock);
    auto& vertices = lineOf (line);

    // Index 2 * numPoints holds the first inner vertex's radius, so the outer edge falls onto the
    // inner one and the band has no thickness.
    for (int step = 0; step < numPoints; ++step)
        vertices[at (2 * step)] = vertices[at (2 * numPoints)];
}

float DelayGLCore::getRadiusInPixels (Line line, int step) const
{
    const std::scoped_lock lock (linesLock);
    return (line == Line::left ? leftLine : rightLine).at (at (2 * step)) / pixelsToRadius;
}

//==============================================================================
void DelayGLCore::createShaders (juce::OpenGLContext& context)
{
    shader.build (context, vertexShader, fragmentShader);
}

void DelayGLCore::renderLevels()
{
    if (! shader.beginFrame (! idle))
        return;

    {
        // The lock is held for the copy alone, so pushLevel need not wait for the drawing.
        const std::scoped_lock lock (linesLock);
        drawnLeft = leftLine;
        drawnRight = rightLine;
    }

    drawLine (drawnLeft, leftCentreNdc);
    drawLine (drawnRight, rightCentreNdc);
}

void DelayGLCore::drawLine (const LevelLine& vertices, juce::Point<float> centre)
{
    shader.uniform (heightOverWidthUniform).set (heightOverWidth);
    shader.uniform (centreUniform).set (centre.x, centre.y);

    shader.drawPairs (radiusAttribute, angleAttribute, vertices, indices);
}

} // namespace zevrin
