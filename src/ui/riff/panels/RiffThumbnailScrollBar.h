#pragma once

#include "riff/play/QAPhrasor.h"
#include "ui/riff/panels/RiffScrollBars.h"

#include <deque>

namespace zevrin
{

/** What the time bar shows of one block of 1920 ticks: a picture of its tone notes, rendered on the thumbnail thread.
    Painting only draws that picture.
*/
class BlockThumbnail final : public juce::Component
{
public:
    explicit BlockThumbnail (int blockIndex);

    int getIndex() const noexcept { return index; }
    void setImage (juce::Image, bool isBlank);
    const juce::Image& getImage() const noexcept { return image; }

    void paint (juce::Graphics&) override;

private:
    const int index;
    juce::Image image;
    bool blank = true;
};

/** A request to the thumbnail thread. */
struct ThumbnailRequest
{
    enum Kind
    {
        allBlocks,
        oneBlock
    };

    int kind = allBlocks;
    int value = 0; // the block of a oneBlock request

    bool operator== (const ThumbnailRequest&) const = default;
};

/** The riff canvas's time bar: a RiffScrollBar over a thumbnail of every 1920 ticks of the riff.

    Thumbnails are rendered on the "thumbnailRender" thread, which reads the riff under its lock, once for each block,
    and never waits for the message thread: it hands each finished picture over, and the bar shows it on the message
    thread. The bar's destruction stops the thread, drops its queue and waits until it has ended.
*/
class RiffThumbnailScrollBar final : public RiffScrollBar
{
public:
    static constexpr int blockTicks = 1920;

    RiffThumbnailScrollBar (QAPhrasor&, const bool& playing, FollowSwitch*, Callbacks);
    ~RiffThumbnailScrollBar() override;

    /** Any thread. A request for every block waits in the queue as often as it is made; one for a block only once. */
    void requestFullRender();
    void requestBlock (int blockIndex);
    void requestBlocksInRange (int firstTick, int lastTick);

    /** After the riff's length changed: as many thumbnails as it has blocks. Then lay them out with resized(). */
    void updateBlockCount();

    int getNumThumbnails() const noexcept { return static_cast<int> (thumbnails.size()); }
    BlockThumbnail& getThumbnail (int index) { return *thumbnails[static_cast<size_t> (index)]; }
    int getNumWaitingRequests() const;
    std::deque<ThumbnailRequest> getWaitingRequests() const;

    /** How many pictures the thread has finished, and how often it has taken the riff's lock. Any thread. */
    int getNumRendered() const noexcept { return rendered; }
    int getNumRiffLocks() const noexcept { return riffLocks; }

    /** Waits, for at most the time given, until the queue is empty and the thread idle. For tests and measurements. */
    bool waitUntilIdle (int timeoutMs);

    /** The octave range of the riff's tone notes, -1 when it has none. */
    juce::Range<int> getOctaveRange() const;

    void paint (juce::Graphics&) override;
    void paintOverChildren (juce::Graphics&) override;
    void resized() override;

private:
    class ThumbnailRenderThread;
    struct Rendered
    {
        int index;
        juce::Image image;
        bool isBlank;
    };

    /** Shows what the thread has finished, on the message thread. */
    void showFinished();
    void render (ThumbnailRequest);
    void renderAll();
    void renderBlock (int index);
    void renderPicture (int index, juce::Range<int> octaves);
    juce::Image drawBlock (int index, juce::Range<int> octaves, juce::Point<int> size, bool& isBlank);
    juce::Range<int> readOctaveRange();
    int countBlocks() const;

    QAPhrasor& phrasor;
    std::vector<std::unique_ptr<BlockThumbnail>> thumbnails;

    // Shared with the thread, under `handover`.
    mutable juce::SpinLock handover;
    std::vector<Rendered> finished;
    juce::Point<int> blockSize { 1, 1 }; // in pixels, at twice the interface's scale
    juce::Range<int> octaves { -1, -1 };

    std::atomic<int> rendered { 0 }, riffLocks { 0 };

    struct Notifier final : juce::AsyncUpdater
    {
        std::function<void()> onUpdate;
        void handleAsyncUpdate() override { onUpdate(); }
    } notifier;

    std::unique_ptr<ThumbnailRenderThread> renderThread;
};

} // namespace zevrin
