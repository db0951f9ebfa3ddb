#pragma once

#include "tab/readers/QAGP3Reader.h"

namespace zevrin
{

/** Reads Guitar Pro 4, which added lyrics and a second byte of effects to beats and notes. */
class QAGP4Reader : public QAGP3Reader
{
public:
    using QAGP3Reader::QAGP3Reader;

protected:
    void readPreamble() override;
    TabChord readChord() override;
    void readBeatEffects (TabBeat&, TabNoteEffect& forEveryNote) override;
    void readTremoloBar (TabBeat&) override;
    TabMixTableChange readMixTableChange() override;
    void readNoteEffects (TabNoteEffect&) override;

    virtual TabSlide toSlideType (int code) const;
    virtual void readHarmonic (TabNoteEffect&);

    void readLyrics();
    TabChord readNewChord();
    void readMixAllTracksFlags (TabMixTableChange&);
    static TabHarmonic toHarmonicType (int kind);

private:
    void readTremoloPicking (TabNoteEffect&);
    void readTrill (TabNoteEffect&);
};

} // namespace zevrin
