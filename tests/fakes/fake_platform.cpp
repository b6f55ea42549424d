// The fake platform (see fake_platform.h).
#include "tests/fakes/fake_platform.h"

#include <fmt/format.h>

namespace kav::fakes {

void FakePlatform::Wait_Ms(double ms)
{
    // The virtual clock moves first, and only then is the wait recorded, so an onCall hook that
    // reacts to this line sees the clock already advanced.
    HeadlessPlatform::Wait_Ms(ms);
    Record(fmt::format("Wait_Ms {}", ms));
}

LocalDateTime FakePlatform::Now() { return localTime; }
std::string FakePlatform::ComputerName() { return computerName; }

bool FakePlatform::OpenDocument(const std::string& path)
{
    Record("OpenDocument " + Quoted(path));
    return documentsOpen;
}

void FakePlatform::OpenMailClient() { Record("OpenMailClient"); }

}  // namespace kav::fakes
