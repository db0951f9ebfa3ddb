#pragma once

#include "ui/controls/common/QAImageControl.h"

namespace zevrin
{

/** A push button of two frames, whose hover look suits the window that it is in. Its text is for screen readers. */
class FXClickButton : public juce::Button, public QAImageControl
{
public:
    FXClickButton (juce::Button::Listener*, Resource picture);

    /** Both are on at first, and matter only on the dark pages. Without the overlay, hovering dims the picture. */
    void setHoverOverlay (bool shouldOverlay) noexcept { hasHoverOverlay = shouldOverlay; }
    void setOverlayUnderImage (bool shouldBeUnder) noexcept { overlayIsUnderImage = shouldBeUnder; }

protected:
    void paintButton (juce::Graphics&, bool isHighlighted, bool isPressed) override;

private:
    bool hasHoverOverlay = true, overlayIsUnderImage = true;
};

/** A text button over a picture of one, two or three frames, or over a background that it draws itself. */
class FXClickTextButton : public juce::TextButton
{
public:
    enum class BackgroundStyle
    {
        field,
        pill
    };

    FXClickTextButton (juce::Button::Listener*, Resource picture);

    void setTextColour (juce::Colour newColour) noexcept { textColour = newColour; }
    void setBackgroundStyle (BackgroundStyle newStyle) noexcept { backgroundStyle = newStyle; }
    void setNoBackground (bool shouldHaveNone) noexcept { hasNoBackground = shouldHaveNone; }

    /** Keeps a trailing "*", the mark of unsaved changes, in view when the text has to be shortened. */
    void setAsteriskMode (bool shouldKeepAsterisk) noexcept { keepsAsterisk = shouldKeepAsterisk; }

    void paintButton (juce::Graphics&, bool isHighlighted, bool isPressed) override;

private:
    void paintPicture (juce::Graphics&, bool isHighlighted, bool isPressed);
    void paintBackground (juce::Graphics&, bool isHighlighted, bool isPressed);
    void paintText (juce::Graphics&, bool isPressed);

    juce::Image image;
    std::optional<juce::Colour> textColour;
    BackgroundStyle backgroundStyle = BackgroundStyle::pill;
    bool hasNoBackground = false, keepsAsterisk = false;
};

/** A picture that can be clicked, and looks the same whatever the mouse does. */
class FXImageButton : public juce::Button
{
public:
    explicit FXImageButton (juce::Button::Listener* owner, Resource picture = {});

    void setImage (const juce::Image&);

protected:
    void paintButton (juce::Graphics&, bool, bool) override;

private:
    juce::Image image;
};

/** Shows its state, off above on, and leaves it to its owner to change that on a click. Dimmed while disabled. */
class FXRadioButton : public juce::ToggleButton
{
public:
    FXRadioButton (juce::Button::Listener*, Resource picture);

protected:
    void paintButton (juce::Graphics&, bool, bool) override;

private:
    juce::Image image;
};

/** A toggle of two frames, off above on. A picture of three frames follows the mouse instead of the state. */
class QASimpleStateButton : public juce::ToggleButton
{
public:
    QASimpleStateButton (juce::Button::Listener*, Resource picture, bool hasHoverOverlay);

protected:
    void paintButton (juce::Graphics&, bool isHighlighted, bool isPressed) override;

private:
    juce::Image image;
    const Hover hover;
};

/** A toggle with a picture for each state, normal above hovered. */
class QADualStateButton : public juce::ToggleButton
{
public:
    QADualStateButton (juce::Button::Listener*, const juce::Image& offImage, const juce::Image& onImage);

protected:
    void paintButton (juce::Graphics&, bool isHighlighted, bool) override;

private:
    juce::Image offImage, onImage;
};

/** A push button that acts as soon as it is pressed, and looks pressed until the release wherever the mouse goes. */
class QADStateButton : public juce::Button
{
public:
    QADStateButton (juce::Button::Listener* owner, Resource picture);

protected:
    void paintButton (juce::Graphics&, bool isHighlighted, bool isPressed) override;

private:
    juce::Image image;
};

} // namespace zevrin
