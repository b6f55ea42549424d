// The machine the game runs on, for the core: waits that keep the windows working, the clocks,
// the computer's name, the installation folder, and the desktop's document and mail programs.
#pragma once

#include "engine/services/platform_service.h"

namespace kav::ui {

class QtPlatform : public PlatformService {
public:
    // Processes window, timer and network events until `ms` have passed on the steady clock.
    void Wait_Ms(double ms) override;
    int64_t NowMs() override;
    LocalDateTime Now() override;
    std::string ComputerName() override;
    std::string InstallationFolder() override;
    // False for a file that does not exist or that the desktop would not open.
    bool OpenDocument(const std::string& path) override;
    void OpenMailClient() override;
};

// The platform every window of this process shares.
QtPlatform& ThePlatform();

}  // namespace kav::ui
