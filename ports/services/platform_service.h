// What the rules and the window procedures ask of the machine they run on: waiting while the
// window keeps working, the clocks, the computer's name, the installation folder, and opening a
// document or the mail program on the desktop.
#pragma once

#include <cstdint>
#include <string>

namespace kav {

// The local date and time, for seeding the dice and stamping files.
struct LocalDateTime {
    int year = 2000;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;
};

class PlatformService {
public:
    virtual ~PlatformService() = default;

    // Waits `ms` milliseconds on a steady clock while processing window events, timer events
    // and received messages; events are processed at least once.
    virtual void Wait_Ms(double ms) = 0;
    // Milliseconds on a steady clock that never goes back.
    virtual int64_t NowMs() = 0;
    virtual LocalDateTime Now() = 0;

    // The computer's name, or the empty text.
    virtual std::string ComputerName() = 0;
    // The folder the game runs from, without a trailing separator.
    virtual std::string InstallationFolder() = 0;

    // Asks the desktop to open a document. False when it could not.
    virtual bool OpenDocument(const std::string& path) = 0;
    // Asks the desktop to start the mail program.
    virtual void OpenMailClient() = 0;
};

}  // namespace kav
