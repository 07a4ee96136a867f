#pragma once

// All that it takes, besides the host's document, to play a game again.

#include <string>
#include <string_view>
#include <vector>

namespace quorvale {

struct Replay {
    std::string inputPlayData;               // the input record in Base64; empty stands for live input
    std::vector<std::string> customPlayData; // the recorded input lines

    // Reads a bare input record or a game-over report. Throws std::runtime_error, saying what is wrong.
    static Replay read(std::string_view text);
};

} // namespace quorvale
