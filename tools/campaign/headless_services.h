// The services a game played with nobody at the screen uses: a virtual clock that moves on at
// once, a main window that only keeps the game timer's state, and boxes answered at once with
// their first button and kept for the reader. Everything else does nothing. The computer
// opponent is the real one.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/services/do_nothing_services.h"
#include "opponent/computer_opponent.h"

namespace kav::headless {

class VirtualPlatform : public DoNothingPlatform {
public:
    explicit VirtualPlatform(std::string folder) : folder_(std::move(folder)) {}
    void Wait_Ms(double ms) override { nowMs_ += ms; }
    int64_t NowMs() override { return static_cast<int64_t>(nowMs_); }
    // A fixed moment, so that nothing a game writes depends on when it ran.
    LocalDateTime Now() override { return {1943, 8, 1, 9, 0, 0, 0}; }
    std::string InstallationFolder() override { return folder_; }

private:
    std::string folder_;
    double nowMs_ = 0;
};

// Keeps whether the game timer runs, which is what drives the night.
class TimerWindow : public DoNothingMainWindow {
public:
    void SetTimerEnabled(std::string_view timer, bool enabled) override;
    bool GameTimerOn() const { return gameTimerOn_; }

private:
    bool gameTimerOn_ = false;
};

// One box shown, as its title and text.
struct BoxShown {
    std::string title;
    std::string text;
};

class AnsweringDialogs : public DoNothingDialogs {
public:
    std::string ShowAnswer(const AnswerBox& box) override;
    void ShowNotice(const NoticeBox& notice) override;
    std::vector<BoxShown> boxes;
};

// One bundle per game; it must outlive the game's use of it.
class HeadlessServices {
public:
    explicit HeadlessServices(std::string installationFolder) : platform(std::move(installationFolder)) {}
    Services AsServices();

    VirtualPlatform platform;
    TimerWindow mainWindow;
    AnsweringDialogs dialogs;
    ComputerOpponent opponent;
};

}  // namespace kav::headless
