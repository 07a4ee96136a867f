// Whole games with known results. They must come out the same to the bit with every compiler and on every machine.

#include "levels/ShippedMaps.h"
#include "maps/MapFile.h"
#include "support/HeadlessGame.h"
#include "support/SingleMap.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <fstream>

namespace quorvale {
namespace {

using Json = nlohmann::ordered_json;

const std::string DATA = QUORVALE_TEST_DATA "/";

// The seed, the four booster counts and the maps are what a game starts from; its input comes
// separately, from a record or a bot.
GameTerms termsOf(const Json& known, const MapCatalogue& catalogue) {
    return {catalogue, known.at("seed").get<int>(), known.at("boosters").get<std::array<int, 4>>()};
}

// The keys must match those in the data files, since expectKnownResults() looks up the known
// values by them.
Json resultsOf(const PlayedGame& game) {
    const Achievements& a = game.stats.achievements;
    return {{"lastTick", game.lastTick},
            {"score", game.reportedScore},
            {"objects", game.stats.objects},
            {"multiplier", game.stats.multiplier},
            {"barrels", game.stats.barrels},
            {"achievements",
             {a.achievement, a.diploma1, a.diploma2, a.diploma3, a.diploma4, a.diploma5, a.diploma6, a.diploma7,
              a.diploma8, a.diploma9}},
            {"lines", game.lines},
            {"record", game.record}};
}

// Replays the stored input and compares field by field. The loop goes over the fresh results, so
// entries such as the name or the seed are left out, while a result missing from the file throws.
void expectKnownResults(const Json& known, const MapCatalogue& catalogue) {
    SCOPED_TRACE(known.at("name").get<std::string>());
    const PlayedGame game = replayGame(termsOf(known, catalogue), known.at("record").get<std::string>());
    EXPECT_EQ(game.stats.score, game.reportedScore);
    const Json results = resultsOf(game);
    for (const auto& result : results.items()) {
        // Compared as text: dump() writes a floating-point number with enough digits to restore it
        // exactly, so even the last bit counts, and 1 differs from 1.0.
        EXPECT_EQ(result.value().dump(), known.at(result.key()).dump()) << result.key();
    }
}

TEST(RecordedGames, ReplayToTheirKnownResultsAndWriteTheSameRecord) {
    const Json games = Json::parse(std::ifstream(DATA + "games.json"));
    ASSERT_EQ(games.size(), 5U);

    for (const Json& known : games) {
        const MapFile map = readMap(DATA + known.at("map").get<std::string>() + ".json");
        // The temporary SingleMap lives until the call returns, so its catalogue can be passed by
        // reference.
        expectKnownResults(known, SingleMap(map.record()).catalogue());
    }
}

// A few games meet only a few of the maps, so one number stands for all that a game reads of all of them.
std::uint32_t fingerprintOf(const MapCatalogue& catalogue) {
    constexpr std::uint32_t FNV_PRIME = 16777619;
    std::uint32_t hash = 0;
    for (const auto& bank : catalogue) {
        // The words "bank" and "map" mark the borders. Without them, moving an object from the end
        // of one map to the start of the next would leave the text unchanged.
        std::string text = "bank";
        for (const MapRecord& map : bank) {
            text += "map";
            for (const MapObject& o : map.objects) {
                text += Json{o.t, o.wholeX(), o.wholeY(), o.rotationType(), o.dx, o.dy, o.wholeSpeed()}.dump();
            }
        }
        // Unsigned, because a plain char is negative for some bytes on some machines and would
        // give another hash there. The product wraps at 32 bits.
        for (const unsigned char byte : text) {
            hash = (hash ^ byte) * FNV_PRIME;
        }
    }
    return hash;
}

// Each game's bot plays it again, and what comes of that is the known result from now on.
void recordAnew(const std::string& path) {
    // Parsed in full before the next line opens the same file for writing and thereby empties it.
    Json games = Json::parse(std::ifstream(path)).at("games");
    std::ofstream file(path);
    file << "{\"fingerprint\":" << fingerprintOf(shippedMaps()) << ",\"games\":[\n";
    for (Json& game : games) {
        // Replaces the results and keeps the other entries, such as the seed, the boosters and the
        // bot's number, from which the game can be recorded again.
        game.update(resultsOf(playGame(termsOf(game, shippedMaps()), Bot(game.at("bot").get<std::uint32_t>()))));
        // JSON allows no comma after the last element, which is recognised by its address.
        file << "  " << game << (&game == &games.back() ? "\n" : ",\n");
    }
    file << "]}\n";
}

TEST(RecordedGames, KeepTheirResultsOnTheShippedMaps) {
    const std::string path = DATA + "shipped-games.json";
    // Any value will do, even an empty one. The new file is closed when recordAnew() returns, and
    // the checks below then run on it.
    if (std::getenv("QUORVALE_RECORD_ANEW") != nullptr) {
        recordAnew(path);
    }
    const Json known = Json::parse(std::ifstream(path));
    // Stops the test before the replays, so a changed map gives this one message and not a
    // mismatch for game after game.
    ASSERT_EQ(fingerprintOf(shippedMaps()), known.at("fingerprint").get<std::uint32_t>())
        << "A map has changed, and with it the scores of players' records. If that is meant, see docs/assets.md.";
    // With an empty list the loop below would pass without checking anything.
    ASSERT_FALSE(known.at("games").empty());

    for (const Json& game : known.at("games")) {
        expectKnownResults(game, shippedMaps());
    }
}

} // namespace
} // namespace quorvale
