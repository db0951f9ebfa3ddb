/*
 * Converts pictures to pixels that OpenGL can take, uploads them to each new context and draws one
 * over the whole viewport. loadImage() works without a context and keeps its result, so create()
 * can upload the same pixels again to a later context. A texture id of 0 means that nothing is
 * uploaded, and drawTexture() then draws nothing. copyTexture() draws through one shader program
 * per context, made on first use and found again by its key.
 */
#include "ui/gl/GLTexturePool.h"

#include "ui/gl/GLShaderHolder.h"

namespace zevrin
{

using namespace juce::gl;

//==============================================================================
OpenGLTexture::~OpenGLTexture()
{
    release();
}

void OpenGLTexture::loadImage (const juce::Image& image)
{
    // Freed first, so an invalid picture or a format not handled below leaves no pixels, and
    // hasPixels() is false.
    pixels.free();
    imageWidth = image.getWidth();
    imageHeight = image.getHeight();

    if (! image.isValid())
        return;

    const juce::Image::BitmapData source (image, juce::Image::BitmapData::readOnly);
    const auto format = image.getFormat();

    if (format != juce::Image::ARGB && format != juce::Image::RGB && format != juce::Image::SingleChannel)
        return;

    pixels.malloc (static_cast<size_t> (imageWidth) * static_cast<size_t> (imageHeight));

    for (int y = 0; y < imageHeight; ++y)
    {
        // The picture's top row goes last: with a height of 200, y = 0 fills row 199 and y = 199
        // fills row 0, which OpenGL takes as the bottom.
        auto* row = pixels.get() + static_cast<size_t> (imageHeight - 1 - y) * static_cast<size_t> (imageWidth);

        for (int x = 0; x < imageWidth; ++x)
        {
            const auto* pixel = source.getPixelPointer (x, y);

            if (format == juce::Image::ARGB)
                row[x] = *reinterpret_cast<const juce::PixelARGB*> (pixel);
            else if (format == juce::Image::RGB)
            {
                const auto& rgb = *reinterpret_cast<const juce::PixelRGB*> (pixel);
                row[x] = juce::PixelARGB (255, rgb.getRed(), rgb.getGreen(), rgb.getBlue());
            }
            else
            {
                const auto alpha = reinterpret_cast<const juce::PixelAlpha*> (pixel)->getAlpha();
                // PixelARGB is premultiplied, so alpha in all four channels stands for white at
                // that opacity.
                row[x] = juce::PixelARGB (alpha, alpha, alpha, alpha);
            }
        }
    }
}

void OpenGLTexture::create()
{
    ownerContext = juce::OpenGLContext::getCurrentContext();
    glActiveTexture (GL_TEXTURE0);

    if (textureId == 0)
    {
        glGenTextures (1, &textureId);
        glBindTexture (GL_TEXTURE_2D, textureId);
        // These settings stay with the texture object, so a reused id needs only binding. The
        // default minifying filter expects mipmaps, which are not made here, and clamping keeps
        // linear filtering from mixing in the opposite edge.
        glTexParameteri (GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri (GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri (GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri (GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    }
    else
    {
        glBindTexture (GL_TEXTURE_2D, textureId);
    }

    // Rows follow each other without padding; an alignment of 8 left by other drawing would skew a
    // picture of odd width.
    glPixelStorei (GL_UNPACK_ALIGNMENT, 1);

    textureWidth = getAllowedTextureSize (imageWidth);
    textureHeight = getAllowedTextureSize (imageHeight);

    if (textureWidth == imageWidth && textureHeight == imageHeight)
    {
        glTexImage2D (GL_TEXTURE_2D, 0, GL_RGBA, textureWidth, textureHeight, 0, GL_BGRA_EXT, GL_UNSIGNED_BYTE,
                      pixels.get());
    }
    else
    {
        // Only reserves the storage. A 300 by 200 picture gets a 512 by 256 texture and is copied
        // to row 256 - 200 = 56 and up, so that its top edge is the texture's top edge, where
        // copyTexture() starts reading.
        glTexImage2D (GL_TEXTURE_2D, 0, GL_RGBA, textureWidth, textureHeight, 0, GL_BGRA_EXT, GL_UNSIGNED_BYTE,
                      nullptr);

        if (pixels != nullptr)
            glTexSubImage2D (GL_TEXTURE_2D, 0, 0, textureHeight - imageHeight, imageWidth, imageHeight, GL_BGRA_EXT,
                             GL_UNSIGNED_BYTE, pixels.get());
    }
}

void OpenGLTexture::bind() const
{
    glActiveTexture (GL_TEXTURE0);
    glBindTexture (GL_TEXTURE_2D, textureId);
}

void OpenGLTexture::unbind()
{
    glBindTexture (GL_TEXTURE_2D, 0);
}

void OpenGLTexture::release()
{
    // The same number may name another texture in another context, so elsewhere, or with no
    // context current, nothing is deleted.
    if (textureId != 0 && ownerContext != nullptr && ownerContext == juce::OpenGLContext::getCurrentContext())
    {
        glDeleteTextures (1, &textureId);
        textureId = 0;
        textureWidth = textureHeight = 0;
    }
}

int OpenGLTexture::getAllowedTextureSize (int n) noexcept
{
    return n <= 1 ? 1 : static_cast<int> (juce::nextPowerOfTwo (n));
}

//==============================================================================
namespace
{
// Positions are pixels from the top left, and `scaled` runs from 0 to 2 across the screen. For a
// 300 by 200 picture in a 512 by 256 texture, the screen's top has along.y = 0 and v = 1 - 0 = 1;
// its bottom has along.y = 200 / 256 = 0.78125 and v = 0.21875, which is row 56, where create()
// put the picture's lowest row.
constexpr auto overlayVertexShader = R"(
    attribute vec2 position;
    uniform vec2 screenSize;
    uniform vec2 textureSize;
    uniform float textureBounds[4];
    uniform vec2 vOffsetAndScale;
    varying vec2 texturePos;

    void main()
    {
        vec2 scaled = position / (0.5 * screenSize.xy);
        gl_Position = vec4 (scaled.x - 1.0, 1.0 - scaled.y, 0, 1.0);
        vec2 xRange = vec2 (textureBounds[0] / textureSize.x, (textureBounds[0] + textureBounds[2]) / textureSize.x);
        vec2 yRange = vec2 (textureBounds[1] / textureSize.y, (textureBounds[1] + textureBounds[3]) / textureSize.y);
        vec2 along = vec2 (xRange.x + scaled.x * 0.5 * (xRange.y - xRange.x),
                           yRange.x + scaled.y * 0.5 * (yRange.y - yRange.x));
        texturePos = vec2 (along.x, vOffsetAndScale.x + vOffsetAndScale.y * along.y);
    })";

constexpr auto overlayFragmentShader = R"(
    uniform sampler2D imageTexture;
    varying vec2 texturePos;

    void main()
    {
        gl_FragColor = texture2D (imageTexture, texturePos);
    })";

/** Draws a texture area over a screen area. The context keeps one and releases it with itself. */
struct OverlayShaderProgram final : public juce::ReferenceCountedObject
{
    // The values of both enums index the name lists given to `shader` below, so each enum and its
    // list must keep the same order.
    enum Attributes
    {
        position
    };

    enum Uniforms
    {
        screenSize,
        imageTexture,
        textureBounds,
        textureSize,
        vOffsetAndScale
    };

    explicit OverlayShaderProgram (juce::OpenGLContext& context)
    {
        shader.build (context, overlayVertexShader, overlayFragmentShader);
    }

    GLShaderHolder shader { "The background layer",
                            { "position" },
                            { "screenSize", "imageTexture", "textureBounds", "textureSize", "vOffsetAndScale" } };
};

// copyTexture() casts whatever the context holds under this key, so no other kind of object may
// use it.
constexpr auto overlayProgramKey = "qaGLOverlayShader";
} // namespace

GLTexturePool::GLTexturePool (juce::OpenGLContext& owningContext, const juce::Image& image)
    : baseImage (image),
      context (owningContext)
{
    loadBaseImage();
}

void GLTexturePool::loadBaseImage()
{
    if (! baseImage.isValid())
        return;

    baseSlot.image = baseImage;
    baseSlot.texture.loadImage (baseImage);
}

void GLTexturePool::uploadBaseTexture()
{
    // Without this test create() would make a 1 by 1 texture for a missing picture, and
    // drawTexture() would no longer skip it.
    if (baseSlot.image.isValid())
        baseSlot.texture.create();
}

void GLTexturePool::uploadOverlayTexture()
{
    if (overlaySlot.image.isValid())
        overlaySlot.texture.create();
}

void GLTexturePool::setOverlayImage (const juce::Image& image)
{
    overlayImage = image;
    overlaySlot.image = image;
    overlaySlot.texture.loadImage (image);
}

void GLTexturePool::paintShownImage (juce::Graphics& g, int width, int height) const
{
    if (const auto& image = getShownImage(); image.isValid())
        g.drawImage (image, 0, 0, width, height, 0, 0, image.getWidth(), image.getHeight());
}

void GLTexturePool::setUseOverlay (bool shouldUseOverlay)
{
    useOverlay = shouldUseOverlay;
}

void GLTexturePool::releaseTextures()
{
    baseSlot.texture.release();
    overlaySlot.texture.release();
}

void GLTexturePool::drawTexture (juce::Point<int> viewportSize, bool blend)
{
    // An overlay in use but not uploaded draws nothing; the base is not shown in its place.
    const auto& texture = (useOverlay ? overlaySlot : baseSlot).texture;

    if (texture.getTextureId() == 0)
        return;

    texture.bind();
    copyTexture (context, { 0, 0, viewportSize.x, viewportSize.y },
                 { 0, 0, texture.getImageWidth(), texture.getImageHeight() }, viewportSize.x, viewportSize.y,
                 texture.getTextureWidth(), texture.getTextureHeight(), blend);
    OpenGLTexture::unbind();
}

void GLTexturePool::copyTexture (juce::OpenGLContext& context,
                                 juce::Rectangle<int> target,
                                 juce::Rectangle<int> textureArea,
                                 int contextWidth,
                                 int contextHeight,
                                 int textureWidth,
                                 int textureHeight,
                                 bool blend)
{
    // The vertex shader divides by the screen size.
    if (contextWidth <= 0 || contextHeight <= 0)
        return;

    if (blend)
    {
        enableAlphaBlending();
    }
    else
    {
        glDisable (GL_BLEND);
        glClearColor (0.0f, 0.0f, 0.0f, 1.0f);
    }

    if (! context.areShadersAvailable())
        return;

    auto* program = static_cast<OverlayShaderProgram*> (context.getAssociatedObject (overlayProgramKey));

    // A new context holds none, so its first draw builds one. A program that failed to build is
    // stored too, which keeps it from being compiled again at every draw.
    if (program == nullptr)
    {
        program = new OverlayShaderProgram (context);
        context.setAssociatedObject (overlayProgramKey, program);
    }

    // A program that did not build said so once, when it was made.
    const auto& shader = program->shader;

    if (! shader.isBuilt())
        return;

    shader.use();

    // Bottom left, bottom right, top left, top right: as a strip, two triangles that share a
    // diagonal. Pixel positions must fit a GLshort, at most 32767.
    const GLshort quad[] { static_cast<GLshort> (target.getX()),     static_cast<GLshort> (target.getBottom()),
                           static_cast<GLshort> (target.getRight()), static_cast<GLshort> (target.getBottom()),
                           static_cast<GLshort> (target.getX()),     static_cast<GLshort> (target.getY()),
                           static_cast<GLshort> (target.getRight()), static_cast<GLshort> (target.getY()) };

    const GLfloat bounds[] { static_cast<GLfloat> (textureArea.getX()), static_cast<GLfloat> (textureArea.getY()),
                             static_cast<GLfloat> (textureArea.getWidth()),
                             static_cast<GLfloat> (textureArea.getHeight()) };

    using Uniform = OverlayShaderProgram::Uniforms;
    shader.uniform (Uniform::textureBounds).set (bounds, 4);
    shader.uniform (Uniform::imageTexture).set (0);
    shader.uniform (Uniform::screenSize)
        .set (static_cast<GLfloat> (contextWidth), static_cast<GLfloat> (contextHeight));
    shader.uniform (Uniform::textureSize)
        .set (static_cast<GLfloat> (textureWidth), static_cast<GLfloat> (textureHeight));
    shader.uniform (Uniform::vOffsetAndScale).set (1.0f, -1.0f);

    // The constructor binds the buffer, so the null pointer below means its first byte, and the
    // stride of 4 is two shorts of two bytes. It must live until the draw is issued.
    const GLVertexBuffer buffer (std::as_bytes (std::span (quad)), {});
    const auto& position = shader.attribute (OverlayShaderProgram::position);
    glVertexAttribPointer (static_cast<GLuint> (position.attributeID), 2, GL_SHORT, GL_FALSE, 4, nullptr);
    glEnableVertexAttribArray (static_cast<GLuint> (position.attributeID));
    glDrawArrays (GL_TRIANGLE_STRIP, 0, 4);

    glUseProgram (0);
    GLVertexBuffer::disableAttribute (position);
}

} // namespace zevrin
