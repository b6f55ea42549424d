// The suites labelled realtime (see realtime_suites.h), as tests/CMakeLists.txt lists them.
#include "tests/ui/realtime_suites.h"

#include <gtest/gtest.h>

namespace kav::test {

bool IsRealtimeSuite(std::string_view suite)
{
    // Comma-separated, as the build gives them.
    std::string_view rest = KAV_REALTIME_SUITES;
    while (!rest.empty()) {
        const size_t comma = rest.find(',');
        if (rest.substr(0, comma) == suite) return true;
        if (comma == std::string_view::npos) break;
        rest.remove_prefix(comma + 1);
    }
    return false;
}

bool InRealtimeSuite()
{
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    return test != nullptr && IsRealtimeSuite(test->test_suite_name());
}

}  // namespace kav::test
