#pragma once

// A level as its map file gives it: the objects under their keys 0 to N - 1, and a display name. A record owns nothing;
// the shipped ones point into constant tables.

#include "util/Int32.h"

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

namespace quorvale {

// The codes of the map files. The board builds nothing for any other.
enum class MapObjectType {
    Peg = 1,
    BubblePeg = 2,
    BumperPeg = 3,
    SplitPeg = 4,
    CarrotPart = 5,
    CarrotHeadPart = 6,
    CarrotTailPart = 7,
    Chili = 8,
    CarrotPartStraight = 9,
    MiniChili = 11,
};

struct MapObject {
    static constexpr double DEGREES_PER_ROTATION_TYPE = 22.5;

    MapObjectType t;
    // Pixels from the top left corner of the board.
    double x = 0;
    double y = 0;
    // Degrees, clockwise on the screen. Only carrot pieces turn.
    double r = 0;
    // A moving peg's path in pixels, and its speed in path lengths a second.
    double dx = 0;
    double dy = 0;
    double s = 0;

    // The board reads positions, turns and speeds as whole numbers, so a peg slower than 1 stands still. Recorded games
    // depend on it.
    [[nodiscard]] int wholeX() const { return toInt32(x); }
    [[nodiscard]] int wholeY() const { return toInt32(y); }
    [[nodiscard]] int rotationType() const { return toInt32(r / DEGREES_PER_ROTATION_TYPE); }
    [[nodiscard]] int wholeSpeed() const { return toInt32(s); }

    bool operator==(const MapObject&) const = default;
};

struct MapRecord {
    // Without one, the previous level's name stays on show.
    std::optional<std::string_view> name;
    // Indexed by key.
    std::span<const MapObject> objects;

    // Visits the objects in the order in which a level is built: that of their keys as texts (0, 1, 10, 11, 2, ...).
    template <typename Visit>
    void forEachInBuildOrder(Visit visit) const {
        std::size_t key = 0;
        for (std::size_t built = 0; built < objects.size(); ++built) {
            visit(objects[key]);
            key = keyAfter(key, objects.size());
        }
    }

    [[nodiscard]] static std::size_t keyAfter(std::size_t key, std::size_t keyCount);
};

constexpr std::size_t MAP_BANK_COUNT = 9;

// The maps that a game draws from, bank by bank. Whatever it points to must outlive the game.
using MapCatalogue = std::array<std::span<const MapRecord>, MAP_BANK_COUNT>;

} // namespace quorvale
