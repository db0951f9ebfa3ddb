#pragma once

#include <juce_opengl/juce_opengl.h>

#include <optional>
#include <span>

namespace zevrin
{

/** One shader program of a drawing core, with the attributes and uniforms that it draws with.

    Built on the OpenGL thread each time a context is created, and dropped in that context's closing callback. A
    program that does not compile or link is not kept: the core then draws nothing, and the reason is traced once.
    OpenGL thread only.
*/
class GLShaderHolder
{
public:
    using Attribute = juce::OpenGLShaderProgram::Attribute;
    using Uniform = juce::OpenGLShaderProgram::Uniform;

    /** Names what the core needs, in the order in which it looks them up. */
    GLShaderHolder (juce::String description,
                    std::vector<juce::String> attributeNames,
                    std::vector<juce::String> uniformNames);

    /** Drops any earlier program, then compiles the two shaders, translated for the context's language, and links.
        Returns whether a program is held, with every attribute and uniform found.
    */
    bool build (juce::OpenGLContext&, const juce::String& vertexShader, const juce::String& fragmentShader);

    /** Deletes the program, which must belong to the current context. */
    void release();

    bool isBuilt() const noexcept { return program != nullptr; }
    void use() const { program->use(); }

    /** Readies a frame of a core that has something to show: turns on multisampling and blending by the source's alpha,
        as the drawing cores draw, and uses the program. Does nothing, and returns false, where the core shows nothing
        or holds no program.
    */
    bool beginFrame (bool showsSomething) const;

    /** Sets a vec4 uniform to a colour's red, green, blue and alpha. */
    void setColour (size_t uniformIndex, juce::Colour) const;

    /** Draws vertices of two floats each, the first going to attribute `first` and the second to `second`, as the
        triangle strip that `indices` give, such as a band's from buildBandIndices().
    */
    void
    drawPairs (size_t first, size_t second, std::span<const float> vertices, std::span<const GLuint> indices) const;

    /** Draws the first `count` of such vertices as one line. */
    void
    drawPairsAsLine (size_t first, size_t second, std::span<const float> vertices, int count, float lineWidth) const;

    /** How a band of vertex pairs is drawn: filled, then its curve, the first `curvePoints` vertices, as a line. */
    struct BandLook
    {
        juce::Colour fill, edge;
        int curvePoints;
        float edgeWidth;
    };

    /** Draws a band as drawPairs() does in the fill colour, then its curve in the edge colour, setting the vec4 uniform
        `colourUniform` to each.
    */
    void drawBand (size_t colourUniform,
                   size_t first,
                   size_t second,
                   std::span<const float> vertices,
                   std::span<const GLuint> indices,
                   const BandLook&) const;

    const Attribute& attribute (size_t index) const { return *attributes[index]; }
    const Uniform& uniform (size_t index) const { return *uniforms[index]; }

    /** The text of the last failure, or nothing. */
    const juce::String& getLastError() const noexcept { return lastError; }

private:
    void reportOnce (const juce::String& error);

    const juce::String description;
    const std::vector<juce::String> attributeNames, uniformNames;
    std::unique_ptr<juce::OpenGLShaderProgram> program;
    std::vector<std::unique_ptr<Attribute>> attributes;
    std::vector<std::unique_ptr<Uniform>> uniforms;
    juce::String lastError;
    bool hasReported = false;
};

/** Blends what is drawn over what is there by the source's alpha. */
void enableAlphaBlending();

/** Where a drawing core's display lies on the surface that it draws on, both given in page pixels: its edges in
    normalised device coordinates, and its lowest and highest rows in pixels from the surface's bottom, as
    gl_FragCoord counts them at a scale of one.
*/
struct GLDisplayArea
{
    GLDisplayArea (juce::Rectangle<int> area, juce::Rectangle<int> surface);

    /** Sets a vec2 uniform to the bottom and top edges, and another to the rows in physical pixels at `renderScale`. */
    void
    setRowUniforms (const GLShaderHolder&, size_t yRangeUniform, size_t fragYRangeUniform, float renderScale) const;

    juce::Point<float> xRange, yRange, fragmentRows;
};

/** The triangles that fill the band between a curve of n points and its base line of n more, as a strip of indices:
    for each pair of neighbours i-1 and i, the quad (i-1, i, n+i-1) (n+i-1, n+i, i).
*/
std::vector<GLuint> buildBandIndices (int numPoints);

/** The fragment shader of a band that ends on its area's lower edge: a fragment takes the colour that the vertex
    shader leaves in `colour`, and none is drawn at or below the row `fragYRange.x`, in physical pixels from the
    surface's bottom.
*/
inline constexpr auto bandFragmentShader = R"(
    uniform vec2 fragYRange;
    varying vec4 colour;

    void main()
    {
        if (gl_FragCoord.y <= fragYRange.x)
            discard;

        gl_FragColor = colour;
    })";

/** A vertex buffer, and perhaps an index buffer, that lives for one draw. OpenGL thread only. */
class GLVertexBuffer
{
public:
    /** Uploads the vertices, and binds both buffers. */
    GLVertexBuffer (std::span<const float> vertices, std::span<const GLuint> indices = {})
        : GLVertexBuffer (std::as_bytes (vertices), indices)
    {
    }

    /** Uploads vertices of any layout, given as their bytes. */
    GLVertexBuffer (std::span<const std::byte> vertexBytes, std::span<const GLuint> indices);
    ~GLVertexBuffer();

    /** Points an attribute at one float of each vertex of `stride` floats, and enables it. */
    static void enableFloatAttribute (const GLShaderHolder::Attribute&, int floatOffset, int stride);
    static void disableAttribute (const GLShaderHolder::Attribute&);

    /** Draws the index buffer as a triangle strip. */
    void drawIndexedStrip() const;

private:
    GLuint vertexBuffer = 0, indexBuffer = 0;
    GLsizei numIndices = 0;

    JUCE_DECLARE_NON_COPYABLE (GLVertexBuffer)
};

} // namespace zevrin
