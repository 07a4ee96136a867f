/*
 * Checks how maps are read from JSON, from one string up to whole folders. Small maps are pieced
 * together from PEG and NAME and go through parseMap, while folders of numbered files go through
 * readBanks. Refusals are judged by the text that errorOf gets from the failing call. The last
 * test reads the real map files and compares them with the tables built into the program, so a
 * change to one side alone makes it fail.
 */
#include "maps/MapFile.h"

#include "levels/ShippedMaps.h"
#include "support/ErrorOf.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

namespace quorvale {
namespace {

const std::string PEG = R"({"t":1,"x":1,"y":2,"r":0,"dx":0,"dy":0,"s":0})";
const std::string NAME = R"("name":{"name":"A"})";

// The comma before NAME is fixed, so entries must hold at least one pair.
std::string mapWith(const std::string& entries) {
    return "{" + entries + "," + NAME + "}";
}

TEST(MapFile, ReadsObjectsByTheirKeysWhateverTheOrderInTheFile) {
    const MapFile map =
        parseMap(mapWith(R"("1":{"s":0.5,"dy":-6,"dx":5,"r":-22.5,"y":3.9,"x":2,"t":11},"0":)" + PEG), "m");
    EXPECT_EQ(map.name, "A");
    EXPECT_EQ(map.objects, (std::vector<MapObject>{{MapObjectType::Peg, 1, 2},
                                                   {MapObjectType::MiniChili, 2, 3.9, -22.5, 5, -6, 0.5}}));
}

TEST(MapFile, RefusesAMalformedMapNamingTheFileAndTheKey) {
    // The second text is just the start of the message. Keys must count up from "0" in plain form:
    // "0" and "2" leave "1" missing, and "00" does not stand for "0". PEG.substr(1) drops the
    // opening brace, so that a field can go before the regular ones; with "x":5 there, x comes
    // twice.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"", "m.json: "},
        {"[]", "m.json: a map must be a JSON object"},
        {R"({"0":)" + PEG + "}", R"(m.json: key "name": )"},
        {R"({"name":{"name":3}})", R"(m.json: key "name": )"},
        {mapWith(R"("0":)" + PEG + R"(,"2":)" + PEG), R"(m.json: key "1": it is missing)"},
        {mapWith(R"("00":)" + PEG), R"(m.json: key "0": it is missing)"},
        {mapWith(R"("0":)" + PEG + R"(,"0":)" + PEG), R"(m.json: key "0": it comes twice)"},
        {mapWith(R"("0":7)"), R"(m.json: key "0": "t" must be a number)"},
        {mapWith(R"("0":{"t":1,"x":"1"})"), R"(m.json: key "0": "x" must be a number)"},
        {mapWith(R"("0":{"t":1,"x":1e999})"), R"(m.json: key "0": )"},
        {mapWith(R"("0":{"t":10})"), R"(m.json: key "0": there is no type 10)"},
        {mapWith(R"("0":{"t":1.5})"), R"(m.json: key "0": there is no type 1.5)"},
        {mapWith(R"("0":{"x":5,)" + PEG.substr(1)), R"(m.json: key "0": "x" comes twice)"},
        {mapWith(R"("0":{"z":5,)" + PEG.substr(1)), R"(m.json: key "0": it has a field besides)"},
    };
    for (const auto& malformed : cases) {
        const std::string error = errorOf([&] { std::ignore = parseMap(malformed.first, "m.json"); });
        EXPECT_EQ(error.substr(0, malformed.second.size()), malformed.second) << malformed.first;
    }
}

TEST(MapFile, RefusesABankWithAGapInItsSlots) {
    const std::filesystem::path folder = std::filesystem::current_path() / "gapped-maps";
    std::filesystem::create_directories(folder / "bank2");
    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // before readBanks opens it.
    std::ofstream(folder / "bank2" / "1.json") << "{" << NAME << "}";

    EXPECT_EQ(errorOf([&] { std::ignore = readBanks(folder); }),
              (folder / "bank2" / "0.json").string() + ": cannot be read");
    std::filesystem::remove_all(folder);
}

TEST(MapFile, TheCompiledTablesHoldExactlyWhatTheFilesSay) {
    const MapFileBanks banks = readBanks(QUORVALE_TEST_DATA "/../../assets/maps");
    for (std::size_t bank = 0; bank < banks.size(); ++bank) {
        // The loop below indexes both sides by slot, so unequal counts must end the test here.
        ASSERT_EQ(shippedMaps()[bank].size(), banks[bank].size());
        for (std::size_t slot = 0; slot < banks[bank].size(); ++slot) {
            const MapFile& file = banks[bank][slot];
            const MapRecord& compiled = shippedMaps()[bank][slot];
            EXPECT_EQ(compiled.name, file.name);
            EXPECT_TRUE(std::ranges::equal(compiled.objects, file.objects)) << file.name;
        }
    }
}

} // namespace
} // namespace quorvale
