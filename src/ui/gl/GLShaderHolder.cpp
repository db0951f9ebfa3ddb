/*
 * Builds shader programs and draws vertex pairs with them as filled bands and lines. After a
 * successful build, each frame starts with beginFrame, which makes the program current; the
 * uniforms and draw calls that follow depend on that. Every draw uploads its vertices to a buffer
 * that lives only for that call. GLDisplayArea and buildBandIndices supply the coordinates and the
 * triangle order that such a band needs.
 */
#include "ui/gl/GLShaderHolder.h"

namespace zevrin
{

using namespace juce::gl;

GLShaderHolder::GLShaderHolder (juce::String what,
                                std::vector<juce::String> attributesWanted,
                                std::vector<juce::String> uniformsWanted)
    : description (std::move (what)),
      attributeNames (std::move (attributesWanted)),
      uniformNames (std::move (uniformsWanted))
{
}

bool GLShaderHolder::build (juce::OpenGLContext& context,
                            const juce::String& vertexShader,
                            const juce::String& fragmentShader)
{
    // Dropping the old program first means that a build that fails leaves none behind, rather than
    // one from an earlier context.
    release();

    auto built = std::make_unique<juce::OpenGLShaderProgram> (context);

    if (! built->addVertexShader (juce::OpenGLHelpers::translateVertexShaderToV3 (vertexShader))
        || ! built->addFragmentShader (juce::OpenGLHelpers::translateFragmentShaderToV3 (fragmentShader))
        || ! built->link())
    {
        reportOnce (built->getLastError());
        return false;
    }

    built->use();

    // Attributes and uniforms are stored in the order of their names, since callers address them
    // by position in those lists.
    for (const auto& name : attributeNames)
    {
        attributes.push_back (std::make_unique<Attribute> (*built, name.toRawUTF8()));

        if (attributes.back()->attributeID < 0)
            reportOnce ("no attribute " + name);
    }

    for (const auto& name : uniformNames)
    {
        uniforms.push_back (std::make_unique<Uniform> (*built, name.toRawUTF8()));

        // A GLSL compiler may remove a uniform that the shader declares but does not use. Its
        // location is then -1, and the whole build counts as failed.
        if (uniforms.back()->uniformID < 0)
            reportOnce ("no uniform " + name);
    }

    const auto isWhole = std::ranges::all_of (attributes, [] (const auto& a) { return a->attributeID >= 0; })
                         && std::ranges::all_of (uniforms, [] (const auto& u) { return u->uniformID >= 0; });

    // The loops above run to the end so that every missing name reaches lastError in turn; only
    // then is the half-usable program given up.
    if (! isWhole)
    {
        attributes.clear();
        uniforms.clear();
        return false;
    }

    program = std::move (built);
    return true;
}

void GLShaderHolder::release()
{
    attributes.clear();
    uniforms.clear();
    program.reset();
}

void enableAlphaBlending()
{
    // Colours are expected with straight alpha, not premultiplied: white at 0.06 over a grey of
    // 0.5 gives 0.06 + 0.94 * 0.5 = 0.53.
    glEnable (GL_BLEND);
    glBlendFunc (GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
}

// On false no OpenGL state has been touched, and the caller has to skip its drawing.
bool GLShaderHolder::beginFrame (bool showsSomething) const
{
    if (! showsSomething || ! isBuilt())
        return false;

    glEnable (GL_MULTISAMPLE);
    enableAlphaBlending();
    use();
    return true;
}

void GLShaderHolder::setColour (size_t uniformIndex, juce::Colour colour) const
{
    // Setting a uniform acts on the program in use, so beginFrame has to come first.
    uniform (uniformIndex)
        .set (colour.getFloatRed(), colour.getFloatGreen(), colour.getFloatBlue(), colour.getFloatAlpha());
}

void GLShaderHolder::reportOnce (const juce::String& error)
{
    // lastError follows each failure, but only the first is logged; neither build nor release
    // resets hasReported, so rebuilding does not fill the log.
    lastError = error;

    if (! std::exchange (hasReported, true))
        juce::Logger::writeToLog (description + " draws nothing: " + error.trim());
}

//==============================================================================
GLDisplayArea::GLDisplayArea (juce::Rectangle<int> area, juce::Rectangle<int> surface)
{
    const auto w = static_cast<float> (surface.getWidth()), h = static_cast<float> (surface.getHeight());
    // Page rows count downwards from the top, OpenGL's upwards from the bottom. In a surface 400
    // high, an area from y = 100 to 300 gives rows 99 and 299, and a yRange of -0.5 to 0.5.
    const auto rowFromBottom = [&] (int y) { return static_cast<float> (surface.getHeight() - y - 1); };

    xRange = { 2.0f * static_cast<float> (area.getX()) / w - 1.0f,
               2.0f * static_cast<float> (area.getRight()) / w - 1.0f };
    yRange = { 1.0f - 2.0f * static_cast<float> (area.getBottom()) / h,
               1.0f - 2.0f * static_cast<float> (area.getY()) / h };
    fragmentRows = { rowFromBottom (area.getBottom()), rowFromBottom (area.getY()) };
}

void GLDisplayArea::setRowUniforms (const GLShaderHolder& shader,
                                    size_t yRangeUniform,
                                    size_t fragYRangeUniform,
                                    float renderScale) const
{
    shader.uniform (yRangeUniform).set (yRange.x, yRange.y);
    // Fragment rows are physical pixels and grow with the scale: 99 and 299 become 198 and 598 at
    // 2.0. yRange is normalised and stays as it is.
    shader.uniform (fragYRangeUniform).set (fragmentRows.x * renderScale, fragmentRows.y * renderScale);
}

//==============================================================================
std::vector<GLuint> buildBandIndices (int numPoints)
{
    std::vector<GLuint> indices;
    indices.reserve (static_cast<size_t> (std::max (0, 6 * (numPoints - 1))));

    // Joins top vertices i - 1 and i to the bottom ones, n further on. For three points this gives
    // 0 1 3 3 4 1, then 1 2 4 4 5 2. Read as a strip, the repeated indices make triangles without
    // area, so each quad is filled by just two and no translucent pixel is blended twice. One
    // point or none gives an empty list.
    for (GLuint i = 1, n = static_cast<GLuint> (numPoints); i < n; ++i)
        for (const auto index : { i - 1, i, n + i - 1, n + i - 1, n + i, i })
            indices.push_back (index);

    return indices;
}

GLVertexBuffer::GLVertexBuffer (std::span<const std::byte> vertexBytes, std::span<const GLuint> indices)
    : numIndices (static_cast<GLsizei> (indices.size()))
{
    glGenBuffers (1, &vertexBuffer);
    glBindBuffer (GL_ARRAY_BUFFER, vertexBuffer);
    glBufferData (GL_ARRAY_BUFFER, static_cast<GLsizeiptr> (vertexBytes.size()), vertexBytes.data(), GL_STATIC_DRAW);

    // Without indices no element buffer is made, and the vertices can only be drawn in their own
    // order.
    if (! indices.empty())
    {
        glGenBuffers (1, &indexBuffer);
        glBindBuffer (GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
        glBufferData (GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr> (indices.size_bytes()), indices.data(),
                      GL_STATIC_DRAW);
    }
}

GLVertexBuffer::~GLVertexBuffer()
{
    // Unbinding leaves no reference to the deleted buffers for whatever draws next.
    glBindBuffer (GL_ARRAY_BUFFER, 0);
    glDeleteBuffers (1, &vertexBuffer);

    if (indexBuffer != 0)
    {
        glBindBuffer (GL_ELEMENT_ARRAY_BUFFER, 0);
        glDeleteBuffers (1, &indexBuffer);
    }
}

void GLVertexBuffer::enableFloatAttribute (const GLShaderHolder::Attribute& attribute, int floatOffset, int stride)
{
    const auto id = static_cast<GLuint> (attribute.attributeID);
    // Offset and stride come in floats and are passed on in bytes: the second of a pair has offset
    // 4 and stride 8. The pointer argument is an offset into the vertex buffer bound at this
    // moment, so that buffer has to exist and be bound already.
    glVertexAttribPointer (id, 1, GL_FLOAT, GL_FALSE, static_cast<GLsizei> (stride * sizeof (float)),
                           reinterpret_cast<const void*> (static_cast<size_t> (floatOffset) * sizeof (float)));
    glEnableVertexAttribArray (id);
}

void GLVertexBuffer::disableAttribute (const GLShaderHolder::Attribute& attribute)
{
    glDisableVertexAttribArray (static_cast<GLuint> (attribute.attributeID));
}

//==============================================================================
namespace
{
/** Points two attributes at the floats of each vertex of a pair, for as long as it lives. */
class PairAttributes
{
public:
    PairAttributes (const GLShaderHolder::Attribute& firstOfPair, const GLShaderHolder::Attribute& secondOfPair)
        : first (firstOfPair),
          second (secondOfPair)
    {
        GLVertexBuffer::enableFloatAttribute (first, 0, 2);
        GLVertexBuffer::enableFloatAttribute (second, 1, 2);
    }

    ~PairAttributes()
    {
        GLVertexBuffer::disableAttribute (first);
        GLVertexBuffer::disableAttribute (second);
    }

private:
    const GLShaderHolder::Attribute &first, &second;

    JUCE_DECLARE_NON_COPYABLE (PairAttributes)
};
} // namespace

void GLShaderHolder::drawPairs (size_t first,
                                size_t second,
                                std::span<const float> vertices,
                                std::span<const GLuint> indices) const
{
    // The order of these locals matters: the attributes attach to the buffer just bound, and are
    // disabled again before it is deleted.
    const GLVertexBuffer buffer (vertices, indices);
    const PairAttributes pairs (attribute (first), attribute (second));
    buffer.drawIndexedStrip();
}

void GLShaderHolder::drawPairsAsLine (
    size_t first, size_t second, std::span<const float> vertices, int count, float lineWidth) const
{
    // Uploads only the first `count` pairs, which for a band are its top edge; `vertices` has to
    // hold at least 2 * count floats.
    const GLVertexBuffer buffer (vertices.first (static_cast<size_t> (2 * count)));
    const PairAttributes pairs (attribute (first), attribute (second));
    glLineWidth (lineWidth);
    glDrawArrays (GL_LINE_STRIP, 0, count);
}

void GLShaderHolder::drawBand (size_t colourUniform,
                               size_t first,
                               size_t second,
                               std::span<const float> vertices,
                               std::span<const GLuint> indices,
                               const BandLook& look) const
{
    // The edge comes second so that it lies over the fill.
    setColour (colourUniform, look.fill);
    drawPairs (first, second, vertices, indices);
    setColour (colourUniform, look.edge);
    drawPairsAsLine (first, second, vertices, look.curvePoints, look.edgeWidth);
}

void GLVertexBuffer::drawIndexedStrip() const
{
    // The null pointer means offset 0 in the bound element buffer, so the one from the constructor
    // has to be still bound.
    glDrawElements (GL_TRIANGLE_STRIP, numIndices, GL_UNSIGNED_INT, nullptr);
}

} // namespace zevrin
