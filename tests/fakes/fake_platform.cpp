// The fake platform (see fake_platform.h).
#include "tests/fakes/fake_platform.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace kav::fakes {

void FakePlatform::Wait_Ms(double ms)
{
    nowMs += std::max(ms, 0.0);
    Record(fmt::format("Wait_Ms {}", ms));
}

int64_t FakePlatform::NowMs() { return static_cast<int64_t>(std::floor(nowMs)); }
LocalDateTime FakePlatform::Now() { return localTime; }
std::string FakePlatform::ComputerName() { return computerName; }
std::string FakePlatform::InstallationFolder() { return installationFolder; }

bool FakePlatform::OpenDocument(const std::string& path)
{
    Record("OpenDocument " + Quoted(path));
    return documentsOpen;
}

void FakePlatform::OpenMailClient() { Record("OpenMailClient"); }

}  // namespace kav::fakes
