/*
 * Declares the Guitar Pro 5 reader as a set of overrides that take effect through the inherited
 * read(). One object serves one stream and one layout, both given at construction.
 */
#pragma once

#include "tab/readers/QAGP4Reader.h"

namespace zevrin
{

/** Reads Guitar Pro 5, which added a page setup, a second voice and the settings of its own sound engine. */
class QAGP5Reader final : public QAGP4Reader
{
public:
    enum class Layout
    {
        first, // 5.00
        later
    };

    QAGP5Reader (TabByteStream& source, Layout layout) : QAGP4Reader (source), isFirstLayout (layout == Layout::first)
    {
    }

private:
    void readPreamble() override;
    juce::String readComposer() override { return getDisplayText (in.readIntByteSizeText()); }
    void readMeasureHeader (TabMeasureHeader&) override;
    void readTracks (int count) override;
    void readBarBeats (TrackContext&) override;
    std::pair<int, bool> readBeat (int tick, TrackContext&) override;
    TabChord readChord() override;
    void readStroke (TabBeat&) override;
    TabMixTableChange readMixTableChange() override;
    void readNote (TabNoteEvent&, TrackContext&) override;
    void readGraceNote (TabNoteEffect&) override;
    TabSlide toSlideType (int code) const override;
    void readHarmonic (TabNoteEffect&) override;

    void readPageSetup();
    void skipEffectNames();

    // Has to match the file, since it decides which fields are expected. TabReader.cpp chooses it
    // from the version text.
    const bool isFirstLayout;
};

} // namespace zevrin
