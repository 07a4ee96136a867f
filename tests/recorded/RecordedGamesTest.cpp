// Whole games with known results. They must come out the same to the bit with every compiler and on every machine.

#include "maps/MapFile.h"
#include "support/HeadlessGame.h"
#include "support/SingleMap.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>

namespace quorvale {
namespace {

const std::string DATA = QUORVALE_TEST_DATA "/";

std::vector<int> listed(const Achievements& a) {
    return {a.achievement, a.diploma1, a.diploma2, a.diploma3, a.diploma4,
            a.diploma5,    a.diploma6, a.diploma7, a.diploma8, a.diploma9};
}

TEST(RecordedGames, ReplayToTheirKnownResultsAndWriteTheSameRecord) {
    const auto games = nlohmann::json::parse(std::ifstream(DATA + "games.json"));
    ASSERT_EQ(games.size(), 5U);

    for (const auto& known : games) {
        SCOPED_TRACE(known.at("name").get<std::string>());
        const MapFile map = readMap(DATA + known.at("map").get<std::string>() + ".json");
        const SingleMap maps(map.record());
        const auto record = known.at("record").get<std::string>();

        const PlayedGame game = replayGame(
            {maps.catalogue(), known.at("seed").get<int>(), known.at("boosters").get<std::array<int, 4>>()}, record);

        EXPECT_EQ(game.lastTick, known.at("lastTick").get<int>());
        EXPECT_EQ(game.reportedScore, known.at("score").get<int>());
        EXPECT_EQ(game.stats.score, game.reportedScore);
        EXPECT_EQ(game.stats.objects, known.at("objects").get<int>());
        EXPECT_EQ(game.stats.multiplier, known.at("multiplier").get<int>());
        EXPECT_EQ(game.stats.barrels, known.at("barrels").get<int>());
        EXPECT_EQ(listed(game.stats.achievements), known.at("achievements").get<std::vector<int>>());
        EXPECT_EQ(game.lines, known.at("lines").get<std::vector<std::string>>());
        EXPECT_EQ(game.record, record);
    }
}

} // namespace
} // namespace quorvale
