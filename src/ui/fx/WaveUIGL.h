#pragma once

#include "ui/gl/GLShaderHolder.h"

#include <mutex>

namespace zevrin
{

/** Draws the compressor's recent input and output levels as translucent areas under brighter edges, and its gain
    reduction as a red line, scrolling to the left by one point at each push. All three share one axis from -60 dB at
    the area's bottom to 0 dB at its top; louder values run on above it.

    The message thread pushes values; the OpenGL thread copies them under a lock at each frame.
*/
class WaveUIGL
{
public:
    static constexpr float clearedDb = -61.0f;
    static constexpr int pointSpacing = 2;

    /** `area` is the history within `surface`, both in page pixels. */
    WaveUIGL (juce::Rectangle<int> area, juce::Rectangle<int> surface);

    /** Message thread: appends one value to each history, and shows them from now on. */
    void pushValues (float inputDb, float outputDb, float gainReductionDb);

    /** Message thread: empties the histories and hides them until the next push. */
    void hideAndClear();

    bool isHidden() const noexcept { return hidden; }
    int getNumPoints() const noexcept { return numPoints; }

    /** The newest `index` = getNumPoints() - 1, as pushed (message thread). */
    float getInputLevel (int index) const;
    float getOutputLevel (int index) const;
    float getGainReduction (int index) const;

    // The geometry, in normalised device coordinates and in pixels from the surface's bottom.
    juce::Point<float> getYRange() const noexcept { return displayArea.yRange; }
    juce::Point<float> getFragmentRange() const noexcept { return displayArea.fragmentRows; }
    float getPointX (int index) const noexcept;

    /** OpenGL thread, at each new context. */
    void createShaders (juce::OpenGLContext&);

    /** OpenGL thread, when the context closes. */
    void releaseGLResources() { shader.release(); }
    bool hasShaders() const noexcept { return shader.isBuilt(); }

    /** OpenGL thread, after the page's background. `renderScale` is physical pixels per page pixel. */
    void render (float renderScale);

private:
    static void shiftIn (std::vector<float>& vertices, int count, float value);

    const int numPoints;
    const GLDisplayArea displayArea;
    float step;

    std::vector<GLuint> indices;

    mutable std::mutex historyLock;
    // (amplitude, x) pairs: a band's top edge, then its bottom row; the line has its one edge only.
    std::vector<float> inputBand, outputBand, reductionLine;
    std::atomic<bool> hidden { true };

    std::vector<float> drawnInput, drawnOutput, drawnReduction; // the OpenGL thread's copies
    GLShaderHolder shader;
};

} // namespace zevrin
