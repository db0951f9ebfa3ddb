/*
 * Frames the staff with the song's title, author, tempo and capo, and accepts tab files dropped on
 * it. The header comes from the song and the capo from the track, so they are renewed by separate
 * calls, and updateCapoAndLayout also lays out the staff. A dropped file is loaded here, but the
 * listener given at construction is told by a change message and refreshes the rest of the page.
 */
#include "ui/pages/tab/QATabViewer.h"

#include "ui/controls/look/LookAndFeels.h"
#include "ui/pages/tab/TabFonts.h"

namespace zevrin
{

namespace
{
/** Only these are taken from a drop, wherever in the path they stand. */
constexpr const char* droppableTypes[] { ".gpx", ".gp5", ".gp4", ".gp3" };

bool isDroppable (const juce::StringArray& files)
{
    // Only the first file counts; any others dropped with it are ignored.
    return ! files.isEmpty()
           && std::ranges::any_of (droppableTypes, [&files] (const char* type) { return files[0].contains (type); });
}
} // namespace

QATabViewer::QATabViewer (juce::ChangeListener& listener,
                          QATabPlayer& playerToShow,
                          QAPluginController& controller,
                          SharedText& pathToKeep)
    : player (playerToShow),
      tabFilePath (pathToKeep),
      staff (playerToShow, viewport, controller)
{
    addChangeListener (&listener);

    title.setFont (juce::Font (20.0f));
    title.setJustificationType (juce::Justification::centred);
    author.setFont (juce::Font (12.0f));
    author.setJustificationType (juce::Justification::centredRight);
    tempo.setFont (juce::Font (12.0f));
    tempo.setJustificationType (juce::Justification::centredRight);
    capo.setJustificationType (juce::Justification::centredLeft);

    for (auto* label : { &title, &author, &tempo, &capo })
    {
        label->setColour (juce::Label::textColourId, juce::Colours::black);
        addAndMakeVisible (label);
    }

    viewport.setLookAndFeel (&getSharedLookAndFeelV1());
    viewport.setScrollBarsShown (false, true);
    viewport.getHorizontalScrollBar().setName ("TabHScrollBar");
    viewport.setColour (juce::ScrollBar::backgroundColourId, juce::Colours::transparentBlack);
    addAndMakeVisible (viewport);

    // The size is set before the first layout, because the staff takes its height and its centring
    // from the viewport's bounds.
    setSize (width, height);
    // The false leaves ownership here: the staff is a member, and the viewport must not delete it.
    viewport.setViewedComponent (&staff, false);

    if (player.hasSong())
    {
        updateHeader();
        updateCapoAndLayout();
    }
}

QATabViewer::~QATabViewer()
{
    // The viewport lets go of the staff and of the shared look and feel before the members are
    // destroyed.
    viewport.setViewedComponent (nullptr, false);
    viewport.setLookAndFeel (nullptr);
}

void QATabViewer::resized()
{
    const auto w = getWidth(), h = getHeight();
    // The title stays clear of a marker at the top of the staff, and the tempo of the frame's edge.
    title.setBounds ((w - 400) / 2, 0, 400, 20);
    // The author's box ends at w - 85, exactly where the tempo's begins, so the two right-aligned
    // texts cannot overlap.
    author.setBounds (w - 235, 11, 150, 12);
    tempo.setBounds (w - 85, 11, 80, 12);
    capo.setBounds (3, 0, 100, 20);
    viewport.setBounds (0, 21, w, h - 21);
}

void QATabViewer::updateHeader()
{
    const auto view = player.getView();

    if (view.song == nullptr)
        return;

    // The prefix goes with the text: without a usable author the label is empty and does not read
    // "Tab by " alone.
    const auto shownOrEmpty = [] (const juce::String& stored, const juce::String& prefix)
    {
        const auto text = getDisplayText (stored);
        return text.isNotEmpty() && isShownText (text) ? prefix + text : juce::String();
    };

    title.setText (shownOrEmpty (view.song->title, {}), juce::dontSendNotification);
    author.setText (shownOrEmpty (view.song->tabAuthor, "Tab by "), juce::dontSendNotification);
    tempo.setText ("Tempo = " + juce::String (view.song->tempo), juce::dontSendNotification);
}

void QATabViewer::updateCapoAndLayout()
{
    const auto view = player.getView();

    if (view.track == nullptr)
        return;

    // A capo of 0 clears the label, so the value of the track shown before does not linger.
    capo.setText (view.track->capo != 0 ? "Capo = " + juce::String (view.track->capo) : juce::String(),
                  juce::dontSendNotification);
    staff.updateLayout();
}

bool QATabViewer::isInterestedInFileDrag (const juce::StringArray& files)
{
    return ! player.isPlaying() && isDroppable (files);
}

void QATabViewer::filesDropped (const juce::StringArray& files, int, int)
{
    // Asks again, since playback may have begun while the file was being dragged. If loading
    // fails, the stored path stays and no listener is told.
    if (! isInterestedInFileDrag (files) || ! player.loadTabFile (files[0]))
        return;

    tabFilePath.set (files[0]);
    sendChangeMessage();
}

} // namespace zevrin
