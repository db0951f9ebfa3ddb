#pragma once

#include "ui/controls/common/QATransparentComponent.h"

namespace zevrin
{

/** The nine round handles of the effect editors, each normal above selected. */
const std::vector<juce::Image>& getFXPointImages();

/** Shows one of those handles. Its parent does the dragging. */
class FXRoundPoint : public QATransparentComponent
{
public:
    explicit FXRoundPoint (const juce::Image&);

    void setSelected (bool shouldBeSelected);
    bool isSelected() const noexcept { return selected; }
    int getRadius() const noexcept { return image.getWidth() / 4; }

    void paint (juce::Graphics&) override;

private:
    juce::Image image;
    bool selected = false;
};

} // namespace zevrin
