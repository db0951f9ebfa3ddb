#pragma once

#include "ui/gl/GLTexturePool.h"

namespace zevrin
{

/** A component inside an OpenGLComponent that brings its own background and draws something of its own with OpenGL.

    While OpenGL draws it, paint() leaves the background to the texture; otherwise it paints the picture in software.
    The three OpenGL operations run on the context's thread, the rest on the message thread.
*/
class GLSubComponent : public juce::Component, public GLTexturePool
{
public:
    GLSubComponent (juce::OpenGLContext& owningContext, const juce::Image& baseImage);

    /** Called after every background texture of a frame is drawn. */
    virtual void renderOpenGL (float renderScale) = 0;

    /** Releases this component's textures and its children's. An override calls this first, then drops its programs. */
    virtual void openGLContextClosing();

    /** Uploads this component's textures and its children's. An override calls this first, then builds its programs. */
    virtual void newOpenGLContextCreated();

    void paint (juce::Graphics&) override;
    void drawTexture (juce::Point<int> viewportSize, bool blend) override;

    /** Children are not owned: whoever made them deletes them. */
    void addGLSubComponent (GLSubComponent& child) { children.add (&child); }
    const juce::Array<GLSubComponent*>& getGLSubComponents() const noexcept { return children; }

    void useSoftwareDrawing();
    void useGLDrawing();
    bool isDrawnByGL() const noexcept { return glDrawing; }

private:
    juce::Array<GLSubComponent*> children;
    bool glDrawing = false;
};

} // namespace zevrin
