/*
 * Passes context events, background draws and the drawing mode down a tree of components, each
 * doing its own part before its children.
 */
#include "ui/gl/GLSubComponent.h"

namespace zevrin
{

GLSubComponent::GLSubComponent (juce::OpenGLContext& owningContext, const juce::Image& baseImage)
    : GLTexturePool (owningContext, baseImage)
{
}

void GLSubComponent::paint (juce::Graphics& g)
{
    if (! glDrawing)
        paintShownImage (g, getWidth(), getHeight());
}

void GLSubComponent::drawTexture (juce::Point<int> viewportSize, bool blend)
{
    GLTexturePool::drawTexture (viewportSize, blend);

    // Children blend whatever the parent was told, so where their pictures are transparent the
    // parent's background, drawn just before, shows through.
    for (auto* child : children)
        child->drawTexture (viewportSize, true);
}

void GLSubComponent::openGLContextClosing()
{
    releaseTextures();

    for (auto* child : children)
        child->openGLContextClosing();
}

void GLSubComponent::newOpenGLContextCreated()
{
    if (getBaseImage().isValid())
        uploadBaseTexture();

    if (getOverlayImage().isValid())
        uploadOverlayTexture();

    for (auto* child : children)
        child->newOpenGLContextCreated();
}

void GLSubComponent::useSoftwareDrawing()
{
    // Only the flag changes here: paint() reads it at the next repaint, which the caller has to
    // ask for.
    glDrawing = false;

    for (auto* child : children)
        child->useSoftwareDrawing();
}

void GLSubComponent::useGLDrawing()
{
    glDrawing = true;

    for (auto* child : children)
        child->useGLDrawing();
}

} // namespace zevrin
