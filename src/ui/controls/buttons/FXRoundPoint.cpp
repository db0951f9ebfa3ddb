/*
 * Loads the handle pictures once into a shared list and draws a single handle from one of them,
 * with the selection choosing the frame.
 */
#include "ui/controls/buttons/FXRoundPoint.h"

#include "resources/SharedImages.h"
#include "ui/controls/common/Drawing.h"
#include "ui/controls/common/SharedInstance.h"

namespace zevrin
{

namespace
{
std::vector<juce::Image> createFXPointImages()
{
    using namespace Resources;
    std::vector<juce::Image> images;

    // The order here fixes which index in the list belongs to which picture.
    for (const auto picture : { FXPoint01_png, FXPoint02_png, FXPoint03_png, FXPoint04_png, FXPoint05_png,
                                FXPoint06_png, FXPoint07_png, FXPoint08_png, FXPoint09_png })
        images.push_back (loadImage (picture));

    return images;
}

struct PointImages
{
    const std::vector<juce::Image> list = createFXPointImages();
};
} // namespace

const std::vector<juce::Image>& getFXPointImages()
{
    return SharedInstance<PointImages>::get().list;
}

// The width sets both sides because the picture holds two square frames at double size: 24 pixels
// wide gives a 12 by 12 handle with a radius of 6.
FXRoundPoint::FXRoundPoint (const juce::Image& picture)
    : QATransparentComponent (picture.getWidth() / 2, picture.getWidth() / 2),
      image (picture)
{
}

void FXRoundPoint::setSelected (bool shouldBeSelected)
{
    if (std::exchange (selected, shouldBeSelected) != shouldBeSelected)
        repaint();
}

void FXRoundPoint::paint (juce::Graphics& g)
{
    drawFrame (g, image, Frame::ofTwo (selected), getLocalBounds());
}

} // namespace zevrin
