// The fake platform: a virtual clock, an installation folder and the documents a rule asks to
// open, recorded. It needs no window, so the headless runners use it as the tests do.
#pragma once

#include <cstdint>
#include <string>

#include "ports/services/platform_service.h"
#include "tests/fakes/call_log.h"

namespace kav::fakes {

// A platform with a virtual clock: Wait_Ms moves it on at once, so a night that waits hours
// of real time runs in an instant. Use onCall to let things happen "during" a wait.
class FakePlatform : public PlatformService, public RecordingFake {
public:
    double nowMs = 0;
    LocalDateTime localTime;
    std::string computerName;
    std::string installationFolder = ".";
    bool documentsOpen = true;

    void Wait_Ms(double ms) override;
    int64_t NowMs() override;
    LocalDateTime Now() override;
    std::string ComputerName() override;
    std::string InstallationFolder() override;
    bool OpenDocument(const std::string& path) override;
    void OpenMailClient() override;
};

}  // namespace kav::fakes
