// Sounds and clips that play nowhere, in place of Qt Multimedia: the sound buffers find no sound
// device, and a clip plays for a second on the clock in use (a test's manual clock) and then ends.
// The test main puts them in use for every test; the tests of the real players put Qt's in use
// for themselves (QtMediaInUse), and only in the suites labelled realtime.
#pragma once

#include <gtest/gtest.h>

#include "tests/ui/realtime_suites.h"
#include "ui/media/media_output.h"
#include "ui/platform.h"

namespace kav::test {

class SilentClip : public ui::ClipSource {
public:
    static constexpr int kPlayMs = 1000;
    using ClipSource::ClipSource;

    void SetFile(const QUrl& file) override
    {
        Stop();
        file_ = file;
    }
    QUrl File() const override { return file_; }
    void Play() override
    {
        if (file_.isEmpty() || playing_) return;
        playing_ = true;
        ui::SingleShot(kPlayMs, this, [this, play = plays_] {
            if (play != plays_) return;  // stopped, or another clip set, since
            playing_ = false;
            emit Ended();
        });
    }
    void Stop() override
    {
        playing_ = false;
        ++plays_;
    }
    bool Playing() const override { return playing_; }

private:
    QUrl file_;
    bool playing_ = false;
    int plays_ = 0;
};

class SilentMedia : public ui::MediaOutput {
public:
    bool HasSoundOutput() override { return false; }
    ui::ClipSource* NewClipSource(QObject* parent) override { return new SilentClip(parent); }
};

inline SilentMedia& TheSilentMedia()
{
    static SilentMedia silent;
    return silent;
}

// Qt Multimedia in use while it lives, for a test of the real sound and clip players. Outside
// the suites labelled realtime it fails the test: a real player waits on the sound server and
// the media back end, and only those suites may wait on real time.
class QtMediaInUse {
public:
    QtMediaInUse()
    {
        if (!InRealtimeSuite()) ADD_FAILURE() << "a real sound or clip player in a suite not labelled realtime";
        ui::UseMediaOutput(nullptr);
    }
    ~QtMediaInUse() { ui::UseMediaOutput(&TheSilentMedia()); }
    QtMediaInUse(const QtMediaInUse&) = delete;
    QtMediaInUse& operator=(const QtMediaInUse&) = delete;
};

}  // namespace kav::test
