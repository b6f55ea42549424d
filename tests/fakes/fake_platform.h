// The fake platform: the headless runners' virtual clock, with a local time, a computer name and
// the documents a rule asks to open, recorded.
#pragma once

#include <cstdint>
#include <string>

#include "tests/fakes/call_log.h"
#include "tools/headless/headless_services.h"

namespace kav::fakes {

// A platform with a virtual clock: Wait_Ms moves it on at once, so a night that waits hours
// of real time runs in an instant. Use onCall to let things happen "during" a wait.
class FakePlatform : public tools::HeadlessPlatform, public RecordingFake {
public:
    LocalDateTime localTime;
    std::string computerName;
    bool documentsOpen = true;

    void Wait_Ms(double ms) override;
    LocalDateTime Now() override;
    std::string ComputerName() override;
    bool OpenDocument(const std::string& path) override;
    void OpenMailClient() override;
};

}  // namespace kav::fakes
