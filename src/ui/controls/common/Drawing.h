#pragma once

#include "platform/Resource.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace zevrin
{

/** Decodes an embedded picture, or shares the copy that is decoded already. An empty resource gives a null image. */
juce::Image loadImage (Resource);

/** Pictures are made at twice the size at which they are shown. */
juce::Rectangle<int> getHalfSizeBounds (const juce::Image&) noexcept;
void drawImageHalfSize (juce::Graphics&, int x, int y, const juce::Image&);

/** One of the equal frames that a picture holds, stacked from the top. */
struct Frame
{
    int index = 0, count = 1;

    /** Off above on, or normal above pressed. */
    static constexpr Frame ofTwo (bool isActive) noexcept { return { isActive ? 1 : 0, 2 }; }

    /** Normal, hovered, then on or pressed. */
    static constexpr Frame ofThree (bool isHovered, bool isActive) noexcept
    {
        return { isActive ? 2 : (isHovered ? 1 : 0), 3 };
    }
};

/** The frame as an image of its own, which shares the strip's pixels. Null for a frame that the strip lacks. */
juce::Image getFrame (const juce::Image& strip, Frame);

/** How many frames of a control's height a strip holds, rounded down. */
int countFrames (const juce::Image& strip, int controlHeight) noexcept;

/** Whether the strip is that many frames of the control's height, give or take less than half a frame too much. */
bool holdsFrames (const juce::Image& strip, int numFrames, int controlHeight) noexcept;

/** How a control shows that the mouse is over it. */
enum class Hover
{
    none,
    dim,
    overlayAbove,
    overlayBelow
};

constexpr Hover hoverIf (bool isHovered, Hover style) noexcept
{
    return isHovered ? style : Hover::none;
}

constexpr float hoveredOpacity = 0.75f, disabledOpacity = 0.5f;
float getOpacityFor (const juce::Component&) noexcept;

/** Scales one frame into the area. */
void drawFrame (juce::Graphics&,
                const juce::Image& strip,
                Frame,
                juce::Rectangle<int> area,
                Hover = Hover::none,
                float opacity = 1.0f);

/** The rounded boxes behind and around controls. An outline stays inside its area. */
constexpr float boxCornerSize = 3.0f;
void fillBox (juce::Graphics&, juce::Rectangle<int>, juce::Colour, float cornerSize = boxCornerSize);
void outlineBox (
    juce::Graphics&, juce::Rectangle<int>, juce::Colour, float thickness, float cornerSize = boxCornerSize);
void drawHoverOverlay (juce::Graphics&, juce::Rectangle<int>);

/** The two kinds of field in a white window, behind a text, a menu or a button. */
enum class FieldStyle
{
    outlined,
    filled
};

void drawField (juce::Graphics&, juce::Rectangle<int>, FieldStyle, bool isHovered, bool isActive);

} // namespace zevrin
