// The game file a peer is sending: its lines are kept in memory from the first message of the
// transfer to the last and only then written, so a broken transfer never destroys a saved game.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace kav {

struct ReceivedFile {
    bool open = false;       // between FileBegin and FileEnd
    bool tooLarge = false;   // the lines outgrew a game file and were dropped
    bool announced = false;  // its arrival is on show: the status label and the hourglass
    std::string name;        // the checked bare file name
    std::vector<std::string> lines;
    std::size_t bytes = 0;
    std::string complete;    // the name of the last transfer written whole, for LoadReceivedFile
};

}  // namespace kav
