/*
 * Renders the riff's notes into one picture for each block on a background thread and shows them
 * as child components of the time bar. A request goes into the thread's queue; the thread copies
 * the block's notes under the riff's lock, draws them, leaves the picture in `finished` and
 * triggers the notifier, whose callback moves it into its thumbnail on the message thread. The
 * queue has a lock of its own, apart from `handover`, and drawing happens outside both. After a
 * change of length, updateBlockCount() has to come before resized(), which places the thumbnails
 * and sets the picture size.
 */
#include "ui/riff/panels/RiffThumbnailScrollBar.h"

#include "riff/vocab/RiffKeys.h"

#include <optional>

namespace zevrin
{

namespace
{
// Picture pixels for one interface pixel: a block of 40 by 20 gets a picture of 80 by 40.
constexpr float renderScale = 2.0f;
const juce::Colour timeTrackColour (0xff1e1e1e), noteColour (0xff00b0ec);
} // namespace

BlockThumbnail::BlockThumbnail (int blockIndex) : index (blockIndex)
{
    // Clicks pass through to the bar, which handles the thumb and its handles across the
    // thumbnails.
    setInterceptsMouseClicks (false, false);
}

void BlockThumbnail::setImage (juce::Image newImage, bool isBlank)
{
    // One empty picture for another shows nothing new.
    const auto changes = ! (isBlank && blank);
    image = std::move (newImage);
    blank = isBlank;

    if (changes)
        repaint();
}

void BlockThumbnail::paint (juce::Graphics& g)
{
    // Nothing is drawn until the first picture arrives. After a resize the old picture is
    // stretched to the new bounds until its successor comes.
    if (image.isValid())
        g.drawImage (image, getLocalBounds().toFloat(), juce::RectanglePlacement::stretchToFit);
}

//==============================================================================
/** Takes the requests in order, and sleeps 10 ms whenever there are none. */
class RiffThumbnailScrollBar::ThumbnailRenderThread final : public juce::Thread
{
public:
    explicit ThumbnailRenderThread (RiffThumbnailScrollBar& owner) : juce::Thread ("thumbnailRender"), bar (owner)
    {
        startThread (juce::Thread::Priority::low);
    }

    ~ThumbnailRenderThread() override
    {
        // Nothing here waits for the message thread, so the wait ends with the block being rendered.
        signalThreadShouldExit();
        {
            const juce::SpinLock::ScopedLockType lock (queueLock);
            queue.clear();
        }
        // A negative timeout waits without limit, so the thread isn't killed while it holds the
        // riff's lock.
        stopThread (-1);
    }

    // A request leaves the queue before it is rendered. The same block can therefore be queued
    // again while its picture is being drawn, and an edit made after its notes were copied still
    // gets a new picture.
    void push (ThumbnailRequest request, bool unlessWaiting)
    {
        const juce::SpinLock::ScopedLockType lock (queueLock);

        if (! unlessWaiting || std::ranges::find (queue, request) == queue.end())
            queue.push_back (request);
    }

    std::deque<ThumbnailRequest> getQueue() const
    {
        const juce::SpinLock::ScopedLockType lock (queueLock);
        return queue;
    }

    // `busy` is set under the same lock that takes a request out, so there is no moment when a
    // request is in hand and the thread looks idle. It is cleared after render(), when the picture
    // has been handed over.
    bool isIdle() const
    {
        const juce::SpinLock::ScopedLockType lock (queueLock);
        return queue.empty() && ! busy;
    }

    void run() override
    {
        while (! threadShouldExit())
        {
            std::optional<ThumbnailRequest> next;
            {
                const juce::SpinLock::ScopedLockType lock (queueLock);

                if (! queue.empty())
                {
                    next = queue.front();
                    queue.pop_front();
                    busy = true;
                }
            }

            if (! next)
            {
                // Pushing doesn't wake the thread, so a request made during this sleep waits for
                // its end.
                sleep (10);
                continue;
            }

            // Runs without the queue's lock, so that push() on the message thread doesn't spin
            // while a picture is drawn.
            bar.render (*next);
            const juce::SpinLock::ScopedLockType lock (queueLock);
            busy = false;
        }
    }

private:
    RiffThumbnailScrollBar& bar;
    mutable juce::SpinLock queueLock;
    std::deque<ThumbnailRequest> queue;
    bool busy = false;
};

//==============================================================================
RiffThumbnailScrollBar::RiffThumbnailScrollBar (QAPhrasor& sequencer,
                                                const bool& playing,
                                                FollowSwitch* follow,
                                                Callbacks barCallbacks)
    : RiffScrollBar (false, playing, follow, std::move (barCallbacks)),
      phrasor (sequencer)
{
    setInterceptsMouseClicks (true, false);
    // Set before the thread exists, because the thread may trigger the notifier as soon as it has
    // a request.
    notifier.onUpdate = [this] { showFinished(); };
    renderThread = std::make_unique<ThumbnailRenderThread> (*this);
}

RiffThumbnailScrollBar::~RiffThumbnailScrollBar()
{
    // First the thread, which reads what follows; then whatever it may have handed over.
    renderThread.reset();
    notifier.cancelPendingUpdate();
}

void RiffThumbnailScrollBar::requestFullRender()
{
    renderThread->push ({ ThumbnailRequest::allBlocks, 0 }, false);
}

// The index may lie outside the riff: renderBlock checks it against the length at the time of
// rendering.
void RiffThumbnailScrollBar::requestBlock (int blockIndex)
{
    renderThread->push ({ ThumbnailRequest::oneBlock, blockIndex }, true);
}

// The last tick is included: 1900 to 3840 asks for blocks 0, 1 and 2, since block 2 begins at
// 3840.
void RiffThumbnailScrollBar::requestBlocksInRange (int firstTick, int lastTick)
{
    for (auto block = firstTick / blockTicks; block <= lastTick / blockTicks; ++block)
        requestBlock (block);
}

int RiffThumbnailScrollBar::getNumWaitingRequests() const
{
    return static_cast<int> (renderThread->getQueue().size());
}

std::deque<ThumbnailRequest> RiffThumbnailScrollBar::getWaitingRequests() const
{
    return renderThread->getQueue();
}

bool RiffThumbnailScrollBar::waitUntilIdle (int timeoutMs)
{
    const auto deadline = juce::Time::getMillisecondCounter() + static_cast<juce::uint32> (timeoutMs);

    while (! renderThread->isIdle())
    {
        if (juce::Time::getMillisecondCounter() > deadline)
            return false;

        juce::Thread::sleep (1);
    }

    // On the message thread the pending update runs here, so the pictures are in their thumbnails
    // on return. For another caller they may still be waiting for the message loop.
    if (juce::MessageManager::existsAndIsCurrentThread())
        notifier.handleUpdateNowIfNeeded();

    return true;
}

juce::Range<int> RiffThumbnailScrollBar::getOctaveRange() const
{
    const juce::SpinLock::ScopedLockType lock (handover);
    return octaves;
}

// A started block counts as a whole one: 1920 ticks make one block, 1921 make two. Both the
// message thread and the thumbnail thread call this.
int RiffThumbnailScrollBar::countBlocks() const
{
    return static_cast<int> (std::ceil (static_cast<double> (phrasor.getLength()) / blockTicks));
}

void RiffThumbnailScrollBar::updateBlockCount()
{
    const auto count = static_cast<size_t> (std::max (0, countBlocks()));

    if (count == thumbnails.size())
    {
        // With the count unchanged, the riff's end may still have moved within the last block.
        if (count > 0)
            requestBlock (static_cast<int> (count) - 1);

        return;
    }

    if (count < thumbnails.size())
    {
        // Pictures still under way for the removed blocks are dropped in showFinished().
        thumbnails.resize (count);
        return;
    }

    while (thumbnails.size() < count)
    {
        const auto index = static_cast<int> (thumbnails.size());
        // The new thumbnail has no bounds until resized() gives it some.
        addAndMakeVisible (*thumbnails.emplace_back (std::make_unique<BlockThumbnail> (index)));
        requestBlock (index);
    }
}

// The end of the result is the highest octave itself, not one past it, so notes within octave 5
// alone give { 5, 5 }. Both scans run under one lock and so see the same riff.
juce::Range<int> RiffThumbnailScrollBar::readOctaveRange()
{
    const auto& riff = phrasor.getRiff();
    const juce::ScopedLock scope (riff.getLock());
    ++riffLocks;

    auto lowest = -1, highest = -1;

    for (int row = 0; row < Row::numPitches && lowest < 0; ++row)
        if (! riff.getTrack (row).isEmpty())
            lowest = Row::toPitch (row) / 12;

    for (int row = Row::numPitches - 1; row >= 0 && highest < 0; --row)
        if (! riff.getTrack (row).isEmpty())
            highest = Row::toPitch (row) / 12;

    return { lowest, highest };
}

juce::Image
RiffThumbnailScrollBar::drawBlock (int index, juce::Range<int> octaveRange, juce::Point<int> size, bool& isBlank)
{
    struct Stroke
    {
        int begin, end, pitch;
    };

    isBlank = true;

    // Copied out under the riff's lock once; drawn without it.
    std::vector<Stroke> strokes;
    // The strokes hold plain ticks and pitches, so no note is touched after the lock is released.
    const auto blockBegin = index * blockTicks, blockEnd = blockBegin + blockTicks;
    {
        const auto& riff = phrasor.getRiff();
        const juce::ScopedLock scope (riff.getLock());
        ++riffLocks;

        for (int row = 0; row < Row::numPitches; ++row)
            for (const auto& note : riff.getTrack (row).getNotesInRange ({ blockBegin, blockEnd }, false))
                strokes.push_back ({ note->begin, note->end, Row::toPitch (row) });
    }

    juce::Image image (juce::Image::ARGB, std::max (1, size.x), std::max (1, size.y), true);
    const auto low = octaveRange.getStart(), high = octaveRange.getEnd();

    // The picture stays transparent and isBlank stays true, which lets setImage() skip a repaint.
    if (low < 0 || high < 0 || strokes.empty())
        return image;

    isBlank = false;

    // The rows span the riff's pitches: the octave of the lowest holds only the pitches from it up, and the octave of
    // the highest only those up to it.
    constexpr int octave = numPitchClasses;
    constexpr int lowestOctave = Key::lowestNote / octave, highestOctave = Key::highestNote / octave;
    constexpr int rowsInLowestOctave = octave - Key::lowestNote % octave;
    constexpr int rowsAboveHighest = octave - 1 - Key::highestNote % octave;
    // With octaves 4 to 5, neither of them at an end of the key range, the rows start at pitch 48
    // and number 24. If the lowest note is 9 semitones into its octave, that octave adds 3 rows
    // instead of 12.
    auto firstPitch = low == lowestOctave ? Key::lowestNote : octave * low;
    auto rows = (high - low) * octave + (low == lowestOctave ? rowsInLowestOctave : octave)
                - (high == highestOctave ? rowsAboveHighest : 0);

    // A single octave at either end is shown whole. Otherwise the few rows left of it would be
    // stretched over the full height.
    if (low == high && (low == lowestOctave || high == highestOctave))
    {
        rows = octave;
        firstPitch = octave * low;
    }

    const auto width = static_cast<float> (image.getWidth()), height = static_cast<float> (image.getHeight());
    // Leaves one interface pixel free above and below the notes.
    const auto drawHeight = height - 2.0f * renderScale;
    const auto rowHeight = drawHeight / static_cast<float> (std::max (1, rows));
    // Notes are at least two interface pixels thick, even where rows are thinner. A height of 40
    // with 24 rows gives rows of 1.5 pixels and notes of 4, so neighbouring pitches overlap.
    const auto thickness = rowHeight < 2.0f * renderScale ? 2.0f * renderScale : std::round (rowHeight);
    const auto pixelsPerTick = width / blockTicks;

    juce::Graphics g (image);
    g.setColour (noteColour);

    for (const auto& stroke : strokes)
    {
        // A note that began before the block is cut at the left edge, one that goes on after it at
        // the right. In a picture 80 wide, a note from 480 to 960 ticks into the block gives x =
        // 20 and right = 40. The extra pixel of width below keeps a note of no length visible.
        const auto x = std::floor (std::max (0.0f, static_cast<float> (stroke.begin - blockBegin) * pixelsPerTick));
        const auto right = std::round (std::min (static_cast<float> (stroke.end - blockBegin) * pixelsPerTick, width));

        if (right - x + 1.0f < 0.0f)
            continue;

        const auto up = std::round (static_cast<float> (stroke.pitch - firstPitch) * rowHeight);
        // With height 40, 24 rows and first pitch 48, pitch 60 lies 18 up, which gives y = 2 + 14
        // = 16. Pitch 71 would lie 35 up with only 32 available, so the limit puts it at the top,
        // y = 2. A pitch outside an octave range read before an edit is held at the edge in the
        // same way.
        const auto y = renderScale + juce::jlimit (0.0f, drawHeight - thickness, drawHeight - thickness - up);
        g.fillRect (x, y, right - x + 1.0f, thickness);
    }

    return image;
}

void RiffThumbnailScrollBar::render (ThumbnailRequest request)
{
    if (request.kind == ThumbnailRequest::oneBlock)
        renderBlock (request.value);
    else
        renderAll();

    // Triggered once for a request, so the pictures of a full render wait in `finished` until the
    // last is drawn, unless an update that was already pending takes them earlier.
    notifier.triggerAsyncUpdate();
}

void RiffThumbnailScrollBar::renderAll()
{
    const auto octaveRange = readOctaveRange();
    {
        const juce::SpinLock::ScopedLockType lock (handover);
        octaves = octaveRange;
    }

    // One octave range serves the whole pass, so the pictures share a scale. The block count is
    // read again each time, so a riff shortened meanwhile ends the loop early.
    for (auto index = 0; index < countBlocks() && ! juce::Thread::currentThreadShouldExit(); ++index)
        renderPicture (index, octaveRange);
}

void RiffThumbnailScrollBar::renderBlock (int index)
{
    const auto octaveRange = readOctaveRange();
    juce::Range<int> known;
    {
        const juce::SpinLock::ScopedLockType lock (handover);
        // The new range is stored even if this block turns out to be gone. With { 4, 5 } known, a
        // first note in octave 6 leads to a full render, while another in octave 5 redraws just
        // this block.
        known = std::exchange (octaves, octaveRange);
    }

    // Notes in a new octave change the scale of every picture.
    if (octaveRange != known)
        renderAll();
    else if (juce::isPositiveAndBelow (index, countBlocks()))
        renderPicture (index, octaveRange);
}

void RiffThumbnailScrollBar::renderPicture (int index, juce::Range<int> octaveRange)
{
    juce::Point<int> size;
    {
        const juce::SpinLock::ScopedLockType lock (handover);
        size = blockSize;
    }

    auto isBlank = true;
    auto image = drawBlock (index, octaveRange, size, isBlank);
    ++rendered;

    const juce::SpinLock::ScopedLockType lock (handover);
    // A picture not yet shown gives way to the newer one, so `finished` holds at most one for a
    // block.
    std::erase_if (finished, [index] (const Rendered& done) { return done.index == index; });
    finished.push_back ({ index, std::move (image), isBlank });
}

void RiffThumbnailScrollBar::showFinished()
{
    std::vector<Rendered> taken;
    {
        const juce::SpinLock::ScopedLockType lock (handover);
        // Swapped out so that the thread isn't kept spinning while the thumbnails take their
        // pictures.
        taken.swap (finished);
    }

    // A picture of a block that the riff no longer has is dropped.
    for (auto& done : taken)
        if (juce::isPositiveAndBelow (done.index, thumbnails.size()))
            thumbnails[static_cast<size_t> (done.index)]->setImage (std::move (done.image), done.isBlank);
}

//==============================================================================
void RiffThumbnailScrollBar::resized()
{
    juce::ScrollBar::resized();
    const auto w = getWidth(), h = getHeight();
    const auto total = getRangeLimit().getLength();
    const auto length = phrasor.getLength();

    if (w == 0 || h == 0 || total <= 0.0 || length <= 0)
        return;

    // The margin is in units of the bar's range and becomes pixels here. If it comes to 10 pixels
    // on a bar of 1000, a riff of 7680 ticks gets 980 pixels, and a block 245.
    const auto margin = static_cast<double> (w) / total * RiffTimeAxis::margin;
    const auto usable = w - 2.0 * margin;
    const auto block = usable / length * blockTicks;

    for (size_t j = 0; j < thumbnails.size(); ++j)
    {
        // The width is the rounded right edge less the rounded left one, so neighbours meet
        // without gap or overlap though widths may differ by a pixel. The last thumbnail has a
        // full block's width even if the riff ends inside it.
        const auto x = juce::roundToInt (static_cast<double> (j) * block + margin);
        thumbnails[j]->setBounds (x, 0, juce::roundToInt (static_cast<double> (j) * block + margin + block) - x, h);
    }

    const juce::Point<int> size { juce::roundToInt (std::ceil (block) * renderScale),
                                  juce::roundToInt (h * renderScale) };
    bool sizeChanged;
    {
        const juce::SpinLock::ScopedLockType lock (handover);
        sizeChanged = size != blockSize;
        blockSize = size;
    }

    // The size is stored before the request, so the render finds it. Laying out again with an
    // unchanged size renders nothing.
    if (sizeChanged)
        requestFullRender();
}

void RiffThumbnailScrollBar::paint (juce::Graphics& g)
{
    // The children paint after this, so the thumb's fill lies beneath the notes, which show over
    // it because the pictures are transparent elsewhere.
    g.fillAll (timeTrackColour);
    const auto thumb = getPaintedThumb (*this);
    g.setColour (getThumbColour());
    // Inset by a pixel to leave room for the outline; the limits at 0 keep a very small thumb from
    // a negative size.
    g.fillRect (thumb.getStart() + 1.0f, 1.0f, std::max (thumb.getLength() - 2.0f, 0.0f),
                std::max (static_cast<float> (getHeight()) - 2.0f, 0.0f));
}

// Drawn above the thumbnails, so that notes don't cover the outline of the thumb.
void RiffThumbnailScrollBar::paintOverChildren (juce::Graphics& g)
{
    const auto thumb = getPaintedThumb (*this);
    g.setColour (isHighlighted() ? juce::Colours::white : juce::Colour (0x4cffffff));
    g.drawRect (juce::Rectangle<float> (thumb.getStart(), 0.0f, thumb.getLength(), static_cast<float> (getHeight())),
                1.0f);
}

} // namespace zevrin
