#pragma once

// One bank of maps during one game: a row of slots, each of which gives its map once. The maps are not owned.

#include "levels/MapRecord.h"
#include "math/MtRandom.h"

#include <cstddef>
#include <vector>

namespace quorvale {

class MapBank {
public:
    void addMap(const MapRecord& map) { _slots.push_back(&map); }

    // Empties one slot, drawn at random, and gives what it held: null if it was empty. Always takes one number.
    [[nodiscard]] const MapRecord* getRandomMap(MtRandom& random);
    // Null for a slot that is empty or does not exist.
    [[nodiscard]] const MapRecord* getMap(std::size_t slot) const;

private:
    std::vector<const MapRecord*> _slots;
};

} // namespace quorvale
