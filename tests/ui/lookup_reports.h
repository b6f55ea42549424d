// The front end reports a picture, sound or clip name that no manifest lists, and a control the
// main window lacks; in play the call is ignored. Under the Qt tests such a report fails the test
// that made the call, unless the test says it expects it.
#pragma once

namespace kav::test {

// Fails the running test on every report it did not expect.
void FailOnLookupReports();

// While one lives, reports are counted instead of failing the test.
class ExpectLookupReports {
public:
    ExpectLookupReports();
    ~ExpectLookupReports();
    ExpectLookupReports(const ExpectLookupReports&) = delete;
    ExpectLookupReports& operator=(const ExpectLookupReports&) = delete;
    int Count() const;
};

}  // namespace kav::test
