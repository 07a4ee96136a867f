/*
 * Replays recorded games with and without a spectator and expects the same outcome, so that
 * drawing cannot influence play.
 */
#include "maps/MapFile.h"
#include "support/HeadlessGame.h"
#include "support/SingleMap.h"
#include "support/Spectator.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>

namespace quorvale {
namespace {

TEST(WatchedGames, DrawingNeverChangesAGame) {
    const std::string data = QUORVALE_TEST_DATA "/";
    Spectator spectator(Spectator::Pixels::None);
    int frames = 0;
    spectator.afterFrame = [&](const BitmapRender& /*buffer*/, int /*tick*/) { ++frames; };

    for (const auto& known : nlohmann::json::parse(std::ifstream(data + "games.json"))) {
        const MapFile map = readMap(data + known.at("map").get<std::string>() + ".json");
        const SingleMap maps(map.record());
        const auto record = known.at("record").get<std::string>();
        GameTerms terms{maps.catalogue(), known.at("seed").get<int>(), known.at("boosters").get<std::array<int, 4>>()};
        // Played before the spectator is attached, as the result that both watched replays have to
        // equal.
        const PlayedGame unwatched = replayGame(terms, record);

        terms.presentation = &spectator;
        for (const int ticksPerFrame : {1, 7}) {
            frames = 0;
            EXPECT_EQ(replayGame(terms, record, ticksPerFrame), unwatched) << known.at("name");
            // Shows that the spectator really was given frames. At 7 ticks a frame, a game that
            // ends at tick 1000 needs about 143 frames, 1001 ticks, and may be off by 14.
            EXPECT_NEAR(frames * ticksPerFrame, unwatched.lastTick, 2 * ticksPerFrame);
        }
    }
}

} // namespace
} // namespace quorvale
