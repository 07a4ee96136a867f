#pragma once

// Plays one whole game through the real session runner on the headless back end, and gives what the host was told.

#include "game/IPresentation.h"
#include "game/objects/Playfield.h"
#include "game/rules/Stats.h"
#include "levels/MapRecord.h"
#include "support/Bot.h"

#include <array>
#include <string>
#include <vector>

namespace quorvale {

struct GameTerms {
    MapCatalogue catalogue;
    int seed = 1;
    std::array<int, 4> boosters{}; // A, B, C, D
    IPresentation* presentation = nullptr;
};

struct PlayedGame {
    Stats stats;
    int reportedScore = 0;
    int lastTick = 0; // of the record, which in a replay is never longer than the one that was played
    std::vector<std::string> lines;
    std::string record; // as this game wrote it

    bool operator==(const PlayedGame&) const = default;
};

PlayedGame playGame(const GameTerms& terms, Bot bot);
// A second of ticks is the most that one frame catches up. Throws std::runtime_error for a malformed record.
PlayedGame replayGame(const GameTerms& terms, const std::string& record, int ticksPerFrame = GAME_TICK_RATE);

} // namespace quorvale
