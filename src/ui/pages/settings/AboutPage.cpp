/*
 * Draws the version and the credits, shows the update state as text, and offers a row of link
 * buttons driven by one table. A button's position in the array is also its row in linkTable, and
 * the constructor, resized, getLinkTarget and buttonClicked all rely on that match. A click
 * resolves the row to a web address or, where that is empty, to a file path, and the form of the
 * result decides how it is opened.
 */
#include "ui/pages/settings/AboutPage.h"

#include "core/app/LocalAppInfo.h"
#include "core/app/VersionCheck.h"
#include "resources/SharedImages.h"
#include "ui/pages/settings/SettingsPage.h"

namespace zevrin
{

namespace
{
/** A button of the row, with what it opens when the build names a page for it, and when it does not. */
struct Link
{
    Resource picture;
    juce::Rectangle<int> bounds;
    const char* address;
    const char* pageTooltipKey;
    const char* document;
    const char* documentTooltipKey;
};

// The order matters: buttons are created in this order, and the logo has to stay last because the
// constructor switches off the hover overlay of the last button. A new entry needs numLinks raised
// with it.
const Link linkTable[AboutPage::numLinks] {
    { Resources::WhiteIconFacebook_png,
      { 377, 263, 26, 26 },
      ZEVRIN_SOCIAL_PAGE,
      "FBPage",
      "LICENSE.txt",
      "DocLicence" },
    { Resources::WhiteIconSoundCloud_png,
      { 417, 263, 26, 26 },
      ZEVRIN_AUDIO_PAGE,
      "SCPage",
      "Fonts-Roboto.txt",
      "DocFontRoboto" },
    { Resources::WhiteIconYoutube_png,
      { 457, 263, 26, 26 },
      ZEVRIN_VIDEO_PAGE,
      "YTPage",
      "Fonts-Liberation.txt",
      "DocFontLiberation" },
    { Resources::WhiteIconTwitter_png,
      { 497, 263, 26, 26 },
      ZEVRIN_MICROBLOG_PAGE,
      "TwPage",
      "Fonts-WenQuanYi.txt",
      "DocFontWenQuanYi" },
    { Resources::WhiteIconKVR_png, { 537, 263, 26, 26 }, ZEVRIN_FORUM_PAGE, "KVRPage", "README.md", "DocReadme" },
    { Resources::WhiteIconLogo_png, { 454, 305, 107, 31 }, ZEVRIN_HOME_PAGE, "QAPage", "README.md", "DocReadme" },
};

const juce::Colour linkColour { 0xff00b0ec };
// 191 / 255, about 0.75, so the text fades slightly under the mouse.
constexpr float hoveredAlpha = 0xbf / 255.0f;

const PageDrawing frames { .frames = { { 17.5f, 16.5f, 543.0f, 71.0f }, { 17.5f, 105.5f, 543.0f, 131.0f } } };

/** A caption at the right of its box, or a text at the left of its own. */
struct Credit
{
    // A translation key, unless isTranslated is false, in which case it is drawn as it stands,
    // like the version number.
    const char* text;
    juce::Rectangle<int> area;
    bool isCaption, isTranslated = true;
};

const Credit credits[] {
    { "VerNum", { 23, 52, 110, 30 }, true },      { productVersion, { 150, 52, 110, 30 }, false, false },
    { "ProducedBy", { 23, 111, 110, 30 }, true }, { "ProducedStaff", { 150, 111, 500, 30 }, false },
    { "ProgramBy", { 23, 141, 110, 30 }, true },  { "ProgramStaff", { 150, 141, 500, 30 }, false },
    { "SampledBy", { 23, 171, 110, 30 }, true },  { "SampleStaffQKD", { 150, 171, 500, 30 }, false },
    { "RecordBy", { 23, 201, 110, 30 }, true },   { "RecordStaffQKD", { 150, 201, 500, 30 }, false },
};

juce::File getDocumentsFolder()
{
    return getLocalAppInfo().getProductFolder().getChildFile ("Documents");
}
} // namespace

AboutPage::AboutPage (juce::Component* panel, std::function<bool()> isUpdateAvailable) : DraggableComponent (panel)
{
    for (int index = 0; index < numLinks; ++index)
    {
        const auto& link = linkTable[index];
        auto& button = *buttons.add (std::make_unique<FXClickButton> (this, link.picture));
        // The tooltip is chosen by the same test as the target in getLinkTarget, an empty address
        // or not; if the two differed, a button would announce one thing and open another.
        button.setTooltip (
            juce::translate (juce::String (link.address).isNotEmpty() ? link.pageTooltipKey : link.documentTooltipKey));
        addAndMakeVisible (button);
    }

    // The logo dims under the mouse.
    buttons.getLast()->setHoverOverlay (false);

    addAndMakeVisible (updateButton);

    // A supplied function replaces the check altogether, so checkForUpdate is not called then. The
    // answer is used for the text alone and is not kept, so a later change shows when the page is
    // built again.
    const auto hasUpdate = isUpdateAvailable ? isUpdateAvailable() : checkForUpdate();
    updateButton.setButtonText (juce::translate (hasUpdate ? "NeedUpdate" : "AlreadyUpdate"));
}

juce::String AboutPage::getLinkTarget (int index)
{
    // An index outside 0 to 5 gives an empty string rather than a read beyond the table.
    if (! juce::isPositiveAndBelow (index, numLinks))
        return {};

    const auto& link = linkTable[index];
    const juce::String address (link.address);
    // The full path matters: buttonClicked tells a document from a web address by whether the
    // target is an absolute path.
    return address.isNotEmpty() ? address : getDocumentsFolder().getChildFile (link.document).getFullPathName();
}

void AboutPage::buttonClicked (juce::Button* button)
{
    // The cast pointer is compared, not followed, so a button that is not in the row simply gives
    // -1.
    const auto index = buttons.indexOf (static_cast<FXClickButton*> (button));

    if (index < 0)
        return;

    // A failure to open is not worth a message: the user sees that nothing opened.
    if (const auto target = getLinkTarget (index); juce::File::isAbsolutePath (target))
        juce::File (target).startAsProcess();
    else
        juce::URL (target).launchInDefaultBrowser();
}

void AboutPage::resized()
{
    for (int index = 0; index < numLinks; ++index)
        buttons[index]->setBounds (linkTable[index].bounds);

    // Centred on y = 67 (59 + 16 / 2), as is the version number, whose box runs from 52 with a
    // height of 30, so the two read as one line.
    updateButton.setBounds (188, 59, 150, 16);
}

void AboutPage::paint (juce::Graphics& g)
{
    paintSettingsPage (g, frames);

    g.setColour (juce::Colours::black);
    g.setFont (getSettingsTextFont());

    for (const auto& credit : credits)
        g.drawText (credit.isTranslated ? juce::translate (credit.text) : juce::String (credit.text), credit.area,
                    credit.isCaption ? juce::Justification::centredRight : juce::Justification::centredLeft, true);
}

//==============================================================================
AboutPage::upgradeButton::upgradeButton()
{
    setMouseCursor (juce::MouseCursor::PointingHandCursor);
}

// Sets the state for the two mouse handlers, which do not call the base class. A button that is
// disabled, hidden or behind a modal component goes back to normal; one that is held down stays
// down; otherwise it takes the state passed in.
void AboutPage::upgradeButton::followMouse (juce::Button::ButtonState hovered)
{
    const auto* parent = getParentComponent();
    const auto isReachable = isEnabled() && isVisible() && parent != nullptr && parent->isShowing()
                             && ! isCurrentlyBlockedByAnotherModalComponent();

    setState (! isReachable ? buttonNormal : isDown() ? buttonDown : hovered);
}

void AboutPage::upgradeButton::mouseEnter (const juce::MouseEvent&)
{
    followMouse (buttonOver);
}

void AboutPage::upgradeButton::mouseExit (const juce::MouseEvent&)
{
    followMouse (buttonNormal);
}

void AboutPage::upgradeButton::paintButton (juce::Graphics& g, bool isMouseOver, bool)
{
    if (getButtonText().isEmpty())
        return;

    g.setFont (getLookAndFeel().getTextButtonFont (*this, getHeight()));
    // JUCE derives isMouseOver from the button state that followMouse sets, and a pressed button
    // counts as hovered, so the text stays faded while it is held.
    g.setColour (linkColour.withAlpha (isMouseOver ? hoveredAlpha : 1.0f));
    g.drawText (getButtonText(), getLocalBounds(), juce::Justification::centredLeft, false);
}

} // namespace zevrin
