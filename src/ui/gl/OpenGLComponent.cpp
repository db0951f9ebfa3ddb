/*
 * Runs an OpenGL context over a component and draws its tree in layers: its own background, the
 * children's backgrounds blended over it, then what each child draws itself. Attaching and
 * detaching go with switching the whole tree between OpenGL and software painting. A capture
 * request is a promise that captureNextFrame() leaves under captureMutex and the render callback
 * fulfils at the end of a frame.
 */
#include "ui/gl/OpenGLComponent.h"

namespace zevrin
{

using namespace juce::gl;

OpenGLComponent::OpenGLComponent (const juce::Image& background) : GLTexturePool (context, background)
{
    context.setRenderer (this);
    context.setContinuousRepainting (true);

    juce::OpenGLPixelFormat format;
    format.redBits = format.greenBits = format.blueBits = format.alphaBits = 8;
    format.depthBufferBits = 0; // the displays are flat, and a depth buffer costs memory on every frame
    format.stencilBufferBits = 0;
    format.accumulationBufferRedBits = format.accumulationBufferGreenBits = 0;
    format.accumulationBufferBlueBits = format.accumulationBufferAlphaBits = 0;
    format.multisamplingLevel = 4;
    // The pixel format has to be set before attachTo(), which enableOpenGL() calls later.
    context.setPixelFormat (format);
    context.setMultisamplingEnabled (true);

    loadBaseImage();
}

OpenGLComponent::~OpenGLComponent()
{
    // Ends the render callbacks, which use this object and its children, while its members still
    // exist.
    context.detach();
}

void OpenGLComponent::setGLDrawingOfTree (GLSubComponent& child, bool useGL)
{
    if (useGL)
        child.useGLDrawing();
    else
        child.useSoftwareDrawing();

    child.repaint();
}

void OpenGLComponent::disableOpenGL()
{
    if (context.isAttached())
        context.detach();

    glDrawing = false;

    for (auto* child : children)
        setGLDrawingOfTree (*child, false);

    repaint();
}

void OpenGLComponent::enableOpenGL()
{
    glDrawing = true;

    for (auto* child : children)
        setGLDrawingOfTree (*child, true);

    if (! context.isAttached())
    {
        // Reset before attaching, so that a signal from an earlier context does not end a later
        // wait.
        closed.reset();
        context.attachTo (*this);
    }
}

bool OpenGLComponent::waitForContextClosed()
{
    return closed.wait (200);
}

void OpenGLComponent::paint (juce::Graphics& g)
{
    if (! glDrawing)
        paintShownImage (g, getWidth(), getHeight());
}

void OpenGLComponent::updateViewportScale()
{
    GLint viewport[4] {};
    glGetIntegerv (GL_VIEWPORT, viewport);
    viewportSize = { viewport[2], viewport[3] };
    // Physical pixels for each unit of width: 1600 over 800 gives 2. A width of zero gives 1
    // instead of a division by zero.
    renderScale = getWidth() > 0 ? static_cast<double> (viewportSize.x) / getWidth() : 1.0;
}

//==============================================================================
void OpenGLComponent::newOpenGLContextCreated()
{
    uploadBaseTexture();
    uploadOverlayTexture();

    for (auto* child : children)
        child->newOpenGLContextCreated();
}

void OpenGLComponent::renderOpenGL()
{
    // Asked before anything is drawn, so a request that first arrives during the frame waits for
    // the next one.
    const auto captureWaits = isCaptureWaiting();
    updateViewportScale();
    drawTexture (viewportSize, false);

    for (auto* child : children)
        child->drawTexture (viewportSize, true);

    glViewport (0, 0, viewportSize.x, viewportSize.y);

    // These backgrounds all come before any child's own drawing, so none can cover what another
    // child has drawn.
    for (auto* child : children)
        child->renderOpenGL (static_cast<float> (renderScale));

    deliverCapture (captureWaits);
}

void OpenGLComponent::openGLContextClosing()
{
    releaseTextures();

    for (auto* child : children)
        child->openGLContextClosing();

    // Last, so whoever waits knows that the releases above have run.
    signalContextClosed();
}

//==============================================================================
std::future<juce::Image> OpenGLComponent::captureNextFrame()
{
    const std::scoped_lock lock (captureMutex);
    // A second request replaces a promise not yet kept, and the earlier future then throws
    // broken_promise.
    capture.emplace();
    return capture->get_future();
}

bool OpenGLComponent::isCaptureWaiting()
{
    const std::scoped_lock lock (captureMutex);
    return capture.has_value();
}

void OpenGLComponent::deliverCapture (bool waitedAsTheFrameBegan)
{
    const std::scoped_lock lock (captureMutex);

    if (! waitedAsTheFrameBegan || ! capture.has_value() || viewportSize.x <= 0 || viewportSize.y <= 0)
        return;

    juce::Image frame (juce::Image::ARGB, viewportSize.x, viewportSize.y, false);
    std::vector<juce::uint8> rows (static_cast<size_t> (viewportSize.x * viewportSize.y * 4));
    glPixelStorei (GL_PACK_ALIGNMENT, 1);
    glReadPixels (0, 0, viewportSize.x, viewportSize.y, GL_BGRA_EXT, GL_UNSIGNED_BYTE, rows.data());

    {
        const juce::Image::BitmapData pixels (frame, juce::Image::BitmapData::writeOnly);

        // OpenGL counts rows from the bottom. What was drawn is opaque.
        for (int y = 0; y < viewportSize.y; ++y)
        {
            const auto* source = rows.data() + static_cast<size_t> ((viewportSize.y - 1 - y) * viewportSize.x * 4);

            // The bytes come as blue, green, red, alpha, hence the indices 2, 1, 0.
            for (int x = 0; x < viewportSize.x; ++x, source += 4)
                pixels.setPixelColour (x, y, juce::Colour (source[2], source[1], source[0]));
        }
    }

    // The value goes first: resetting an unfulfilled promise would break the future.
    capture->set_value (frame);
    capture.reset();
}

} // namespace zevrin
