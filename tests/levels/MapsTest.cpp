/*
 * Checks the order in which the objects of a map are built and how Maps draws a map at random.
 * Equal records are told apart by their addresses, and a second generator with the same seed shows
 * how many numbers were drawn.
 */
#include "levels/Maps.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

namespace quorvale {
namespace {

TEST(MapRecord, IsBuiltInTheOrderOfItsKeysAsTexts) {
    for (const int count : {0, 1, 2, 10, 11, 13, 20, 100, 101, 110, 230, 1001}) {
        std::vector<MapObject> objects;
        std::vector<std::string> sorted;
        for (int key = 0; key < count; ++key) {
            // x carries the key, so the visited objects spell out the order. With 13 keys it is 0,
            // 1, 10, 11, 12, 2 and so on up to 9.
            objects.push_back({.t = MapObjectType::Peg, .x = static_cast<double>(key)});
            sorted.push_back(std::to_string(key));
        }
        std::sort(sorted.begin(), sorted.end());

        std::vector<std::string> built;
        MapRecord{{}, objects}.forEachInBuildOrder(
            [&](const MapObject& object) { built.push_back(std::to_string(object.wholeX())); });
        EXPECT_EQ(built, sorted) << count << " keys";
    }
}

TEST(Maps, DrawsBankAndSlotUntilItFindsAMapEvenInAnEmptyBank) {
    const std::array<MapRecord, 10> maps{};
    MapCatalogue catalogue;
    catalogue[3] = maps;
    // The first number of seed 1 names bank 6, and its third bank 3.
    MtRandom random(1);
    MtRandom reference(1);
    for (int draw = 0; draw < 3; ++draw) {
        // Skips bank 6, its slot and bank 3, so the fourth number picks the slot.
        reference.nextDouble();
    }
    const std::size_t slot = reference.nextIndex(maps.size());

    Maps choice(catalogue);
    EXPECT_EQ(&choice.getRandomMap(random), &maps[slot]);
    // A map that was drawn is no longer on offer.
    EXPECT_EQ(choice.getMap(3, slot), nullptr);
    EXPECT_EQ(random.nextDouble(), reference.nextDouble());
}

TEST(Maps, GivesEveryMapOnceBeforeItStartsAgain) {
    const std::array<MapRecord, 5> maps{};
    MapCatalogue catalogue;
    catalogue[0] = std::span(maps).first(2);
    catalogue[8] = std::span(maps).last(3);
    Maps choice(catalogue);
    MtRandom random(5);

    for (int round = 0; round < 3; ++round) {
        std::set<const MapRecord*> drawn;
        for (std::size_t level = 0; level < maps.size(); ++level) {
            drawn.insert(&choice.getRandomMap(random));
        }
        EXPECT_EQ(drawn.size(), maps.size());
    }
}

TEST(Maps, RefusesACatalogueWithoutAMap) {
    // Drawing goes on until a map turns up, so without one it would never end.
    EXPECT_THROW(Maps{MapCatalogue{}}, std::invalid_argument);
}

} // namespace
} // namespace quorvale
