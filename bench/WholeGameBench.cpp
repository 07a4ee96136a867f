// Whole games on the shipped maps, replayed from their records through the session runner.

#include "game/objects/Playfield.h"
#include "levels/ShippedMaps.h"
#include "support/HeadlessGame.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace quorvale {
namespace {

// Enough to meet most of the maps.
constexpr int GAMES = 64;
constexpr int SEED_SPACING = 1000;

// The terms are kept beside the result because a replay needs the same maps, seed and boosters as
// the game it repeats.
struct RecordedGame {
    GameTerms terms;
    PlayedGame played;
};

std::vector<RecordedGame> recordGames() {
    std::vector<RecordedGame> games;
    for (int number = 1; number <= GAMES; ++number) {
        // Games 1, 2 and 3 get the seeds 1000, 2000 and 3000.
        const GameTerms terms{shippedMaps(), number * SEED_SPACING, {1, 1, 1, 1}};
        games.push_back({terms, playGame(terms, Bot(number))});
    }
    return games;
}

void replayWholeGames(benchmark::State& state) {
    // Static, so the games are recorded once, before the timed loop, even when the framework calls
    // this function several times.
    static const std::vector<RecordedGame> RECORDED = recordGames();
    double secondsPlayed = 0;
    for ([[maybe_unused]] const auto iteration : state) {
        for (const RecordedGame& game : RECORDED) {
            if (replayGame(game.terms, game.played.record) != game.played) {
                state.SkipWithError("A replay differs from its game.");
            }
            // Ticks count from 0, so a game whose last tick is 99 lasted 100 ticks.
            secondsPlayed += (game.played.lastTick + 1.0) / GAME_TICK_RATE;
        }
    }
    // The rate divides the seconds played by the seconds measured.
    state.counters["times real time"] = {secondsPlayed, benchmark::Counter::kIsRate};
    state.SetLabel("to reach: 30k");
}

BENCHMARK(replayWholeGames)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace quorvale

BENCHMARK_MAIN();
