#pragma once

#include <juce_opengl/juce_opengl.h>

namespace zevrin
{

/** A picture kept ready for OpenGL: its pixels are converted once, on the message thread, and uploaded again to every
    new context. Not juce::OpenGLTexture, which keeps no pixels of its own.
*/
class OpenGLTexture
{
public:
    OpenGLTexture() = default;
    ~OpenGLTexture();

    /** Message thread: keeps the pixels upside down, as OpenGL reads them. No OpenGL call. */
    void loadImage (const juce::Image&);

    /** OpenGL thread: uploads the kept pixels to the current context, into the top rows of a power-of-two texture. */
    void create();

    void bind() const;
    static void unbind();

    /** Deletes the texture, but only while the context that made it is current. */
    void release();

    juce::uint32 getTextureId() const noexcept { return textureId; }
    int getTextureWidth() const noexcept { return textureWidth; }
    int getTextureHeight() const noexcept { return textureHeight; }
    int getImageWidth() const noexcept { return imageWidth; }
    int getImageHeight() const noexcept { return imageHeight; }
    bool hasPixels() const noexcept { return pixels != nullptr; }

    /** The smallest power of two that is at least n. */
    static int getAllowedTextureSize (int n) noexcept;

private:
    juce::uint32 textureId = 0;
    int textureWidth = 0, textureHeight = 0, imageWidth = 0, imageHeight = 0;
    juce::HeapBlock<juce::PixelARGB> pixels;
    juce::OpenGLContext* ownerContext = nullptr;

    JUCE_DECLARE_NON_COPYABLE (OpenGLTexture)
};

/** The two pictures that every component of the OpenGL layer can show: its base image and an overlay that may replace
    it. Upload and drawing run on the OpenGL thread, the rest on the message thread.
*/
class GLTexturePool
{
public:
    GLTexturePool (juce::OpenGLContext& owningContext, const juce::Image& baseImage);
    virtual ~GLTexturePool() = default;

    virtual void uploadBaseTexture();
    virtual void uploadOverlayTexture();

    /** Draws the base or the overlay texture over the whole viewport. */
    virtual void drawTexture (juce::Point<int> viewportSize, bool blend);

    /** Shown from the next context on: nothing is uploaded here. */
    virtual void setOverlayImage (const juce::Image&);
    virtual void setUseOverlay (bool shouldUseOverlay);

    /** OpenGL thread: frees the textures that belong to the current context. */
    void releaseTextures();

    /** Draws a texture area, of a texture that must be bound, over a screen area given in pixels from the top left. */
    static void copyTexture (juce::OpenGLContext&,
                             juce::Rectangle<int> targetArea,
                             juce::Rectangle<int> textureArea,
                             int contextWidth,
                             int contextHeight,
                             int textureWidth,
                             int textureHeight,
                             bool blend);

    const juce::Image& getBaseImage() const noexcept { return baseImage; }
    const juce::Image& getOverlayImage() const noexcept { return overlayImage; }
    bool isUsingOverlay() const noexcept { return useOverlay; }
    juce::OpenGLContext& getOwningContext() const noexcept { return context; }

protected:
    void loadBaseImage();

    /** The picture that software painting shows: the overlay while it is in use. */
    const juce::Image& getShownImage() const noexcept { return useOverlay ? overlayImage : baseImage; }

    /** Software painting: draws the picture shown over a component of the given size. */
    void paintShownImage (juce::Graphics&, int width, int height) const;

private:
    struct Slot
    {
        juce::Image image;
        OpenGLTexture texture;
    };

    juce::Image baseImage, overlayImage;
    juce::OpenGLContext& context;
    bool useOverlay = false;
    Slot baseSlot, overlaySlot;

    JUCE_DECLARE_NON_COPYABLE (GLTexturePool)
};

} // namespace zevrin
