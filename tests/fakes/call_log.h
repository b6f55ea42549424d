// The common part of the recording fakes: a readable log of the calls a fake received
// ("Load_Cursor 2", "SetCaption lblTime \"1600 hrs\""), which every fake of a bundle can also
// write to one shared log so that tests see the order of calls across services.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace kav::fakes {

class CallLog {
public:
    void Add(std::string entry) { entries_.push_back(std::move(entry)); }
    void Clear() { entries_.clear(); }
    const std::vector<std::string>& Entries() const { return entries_; }
    bool Contains(std::string_view entry) const;
    // How many entries begin with `prefix` ("Send " counts every message sent).
    int CountStartingWith(std::string_view prefix) const;
    // The position of the first entry equal to `entry`, or -1.
    int IndexOf(std::string_view entry) const;

private:
    std::vector<std::string> entries_;
};

// A text quoted so that leading and trailing blanks stay visible in a log line.
std::string Quoted(std::string_view text);

class RecordingFake {
public:
    CallLog calls;
    // Runs after every recorded call with its log line, so a test can react to a call (for
    // example let a fake file window save when the engine opens it).
    std::function<void(const std::string&)> onCall;

    void ShareLog(CallLog* shared) { shared_ = shared; }

protected:
    void Record(std::string entry);

private:
    CallLog* shared_ = nullptr;
};

}  // namespace kav::fakes
