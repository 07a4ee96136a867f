#pragma once

// What a session says to its host: one request, and commands that carry a single text each.

#include <string_view>

namespace quorvale {

namespace HostCall {
constexpr std::string_view GET_GAME_DATA = "getGameData";
constexpr std::string_view GAME_START = "gameStart";
constexpr std::string_view PLAY_DATA = "playData";
constexpr std::string_view GAME_END = "gameEnd";
constexpr std::string_view GAME_QUIT = "gameQuit";
constexpr std::string_view ERROR_DATA = "errorData";
} // namespace HostCall

class IHostCallListener {
public:
    virtual ~IHostCallListener() = default;

    // Called just before the host is. The text is empty for a call without an argument.
    virtual void onHostCall(std::string_view name, std::string_view text) = 0;
};

} // namespace quorvale
