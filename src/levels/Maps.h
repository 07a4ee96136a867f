#pragma once

// The choice of a map for each level of one game. No map comes twice until all have come once.

#include "levels/MapBank.h"
#include "levels/MapRecord.h"
#include "math/MtRandom.h"

#include <array>
#include <cstddef>

namespace quorvale {

class Maps {
public:
    // Throws std::invalid_argument if the catalogue holds no map at all.
    explicit Maps(const MapCatalogue& catalogue);

    // Draws a bank and then a slot, again and again until the slot holds a map. Every attempt takes two numbers from
    // the level's generator, and so shifts all that the level draws later.
    [[nodiscard]] const MapRecord& getRandomMap(MtRandom& random);
    [[nodiscard]] const MapRecord* getMap(std::size_t bank, std::size_t slot) const;

private:
    void _fillBanks();

    MapCatalogue _catalogue;
    std::array<MapBank, MAP_BANK_COUNT> _banks;
    std::size_t _mapsLeft = 0;
};

} // namespace quorvale
