#pragma once

#include "ui/gl/GLShaderHolder.h"

#include <mutex>

namespace zevrin
{

/** Draws the echo's two send levels with OpenGL as lower half-discs, one for each side, whose outer edge is a polar
    history of the level: each new level enters at the right end of its half-disc and the older ones sweep round
    towards the left, so that each shows its last 101 levels.

    The message thread pushes levels; the OpenGL thread copies them under a lock at each frame.
*/
class DelayGLCore
{
public:
    static constexpr int numPoints = 101;
    static constexpr int innerRadius = 24, outerRadius = 176;
    static inline const juce::Point<int> leftCentre { 344, 30 }, rightCentre { 909, 30 };

    enum class Line
    {
        left,
        right
    };

    /** Only the size of `surface`, the page, counts. */
    explicit DelayGLCore (juce::Rectangle<int> surface);

    /** Message thread: moves one line on by a send level and the send gain that it was sent at, both in dB. */
    void pushLevel (Line, float levelDb, float sendDb);

    /** Message thread: collapses both lines onto their inner edge and hides them until the next push. */
    void flattenLevelLines();

    /** Message thread: collapses one line onto its inner edge. */
    void resetLevelLine (Line);

    bool isIdle() const noexcept { return idle; }

    /** A line's outer radius at an angle step (0 = left .. numPoints - 1 = right, the newest), in the page's vertical
        pixels (message thread).
    */
    float getRadiusInPixels (Line, int step) const;

    /** The outer radius, in pixels, that a level sent at a gain reaches. */
    static float radiusFor (float levelDb, float sendDb) noexcept;

    /** OpenGL thread, at each new context. */
    void createShaders (juce::OpenGLContext&);

    /** OpenGL thread, when the context closes: the program goes with it. */
    void releaseGLResources() { shader.release(); }
    bool hasShaders() const noexcept { return shader.isBuilt(); }

    /** OpenGL thread, after the page's background. */
    void renderLevels();

private:
    /** (radius, angle step) pairs: the outer edge, then the inner one. */
    using LevelLine = std::vector<float>;

    void drawLine (const LevelLine&, juce::Point<float> centre);
    LevelLine& lineOf (Line line) noexcept { return line == Line::left ? leftLine : rightLine; }

    float pixelsToRadius, heightOverWidth;
    juce::Point<float> leftCentreNdc, rightCentreNdc;

    std::vector<GLuint> indices;

    mutable std::mutex linesLock;
    LevelLine leftLine, rightLine;
    std::atomic<bool> idle { true };

    LevelLine drawnLeft, drawnRight; // the OpenGL thread's copies
    GLShaderHolder shader;
};

} // namespace zevrin
