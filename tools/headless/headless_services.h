// The services of a game that runs without windows, sound or waits: what the night runner, the
// campaign runner and their benchmarks install in place of the Qt front end. The rules see a
// platform whose clock moves on at once, boxes written to a stream and answered with their first
// button, and a main window that does nothing but answer its save command; the rest keep their
// do-nothing services (ports/services/do_nothing_services.h), so no window procedure runs.
#pragma once

#include <cstdint>
#include <functional>
#include <ostream>
#include <string>

#include "ports/services/do_nothing_services.h"

namespace kav::tools {

// A platform with a virtual clock: every wait passes at once and moves the clock on by its
// length, so a night that waits hours of real time runs in an instant. The local date and time
// stay at their defaults, so a run's dice and files do not depend on when it ran; there is no
// desktop to open a document or a mail program on.
class HeadlessPlatform : public PlatformService {
public:
    double nowMs = 0;
    std::string installationFolder = ".";

    void Wait_Ms(double ms) override;
    int64_t NowMs() override;
    LocalDateTime Now() override { return {}; }
    std::string ComputerName() override { return {}; }
    std::string InstallationFolder() override { return installationFolder; }
    bool OpenDocument(const std::string&) override { return false; }
    void OpenMailClient() override {}
};

// Boxes are written as "title: text" lines to a stream and answered with their first button.
class StreamDialogs : public DoNothingDialogs {
public:
    explicit StreamDialogs(std::ostream& out) : out_(out) {}
    std::string ShowAnswer(const AnswerBox& box) override;

private:
    std::ostream& out_;
};

// The main window: only its save command (command-bar button 1) does something, `onSave`.
class HeadlessMainWindow : public DoNothingMainWindow {
public:
    std::function<void()> onSave;
    void imgMMenu_Click(int index) override;
};

// What the rules tell the windows: nothing is shown, but a German e-mail turn ready to be saved
// goes to the main window's save command, as on screen.
class HeadlessNotifications : public DoNothingNotifications {
public:
    void TurnFileReady(Game& g) override;
};

}  // namespace kav::tools
