#pragma once

#include "ui/gl/GLSubComponent.h"

#include <future>

namespace zevrin
{

/** A component that owns an OpenGL context and renders its background and its sub-components' drawings with it.

    The context is attached only between enableOpenGL() and disableOpenGL(); until then, and after, everything paints
    in software. The renderer callbacks run on the context's thread, the rest on the message thread. Whoever deletes
    an attached component calls disableOpenGL() and waitForContextClosed() first.
*/
class OpenGLComponent : public juce::Component, public juce::OpenGLRenderer, public GLTexturePool
{
public:
    explicit OpenGLComponent (const juce::Image& background);
    ~OpenGLComponent() override;

    virtual void disableOpenGL();
    virtual void enableOpenGL();

    void addGLSubComponent (GLSubComponent& child) { children.add (&child); }
    const juce::Array<GLSubComponent*>& getGLSubComponents() const noexcept { return children; }

    /** Waits at most 200 ms for the context's closing callback. */
    bool waitForContextClosed();

    bool isDrawnByGL() const noexcept { return glDrawing; }
    bool isContextAttached() const noexcept { return context.isAttached(); }
    juce::OpenGLContext& getContext() noexcept { return context; }

    /** What the next frame to begin shows of OpenGL's drawing, before the components are painted over it, at the
        context's own pixel size: a frame already under way when it is asked for shows what was there before. Never
        fulfilled if no frame comes.
    */
    std::future<juce::Image> captureNextFrame();

    void paint (juce::Graphics&) override;

    void newOpenGLContextCreated() override;
    void renderOpenGL() override;
    void openGLContextClosing() override;

protected:
    /** Reads the viewport's size and works out the render scale from it. */
    void updateViewportScale();

    juce::Point<int> getViewportSize() const noexcept { return viewportSize; }
    double getRenderScale() const noexcept { return renderScale; }

    /** Whether a capture waits for the frame that begins now: ask as a frame begins, and give the answer to
        deliverCapture() at its end. */
    bool isCaptureWaiting();

    /** Hands the frame just drawn to a capture that waited when the frame began, if there is one. */
    void deliverCapture (bool waitedAsTheFrameBegan);

    /** Tells waitForContextClosed() that the context has gone. */
    void signalContextClosed() { closed.signal(); }

    juce::OpenGLContext context;

private:
    static void setGLDrawingOfTree (GLSubComponent&, bool);

    bool glDrawing = false;
    double renderScale = 1.0;
    juce::Point<int> viewportSize;
    juce::Array<GLSubComponent*> children;
    juce::WaitableEvent closed;

    std::mutex captureMutex;
    std::optional<std::promise<juce::Image>> capture;
};

} // namespace zevrin
