// The suites labelled realtime (tests/CMakeLists.txt): real sound and clips, real sockets, the
// steady clock. Only their tests may wait on real time; every other test runs on a manual clock
// that the test main puts in use for it.
#pragma once

#include <string_view>

namespace kav::test {

bool IsRealtimeSuite(std::string_view suite);
// Whether the test running now belongs to a suite labelled realtime.
bool InRealtimeSuite();

}  // namespace kav::test
