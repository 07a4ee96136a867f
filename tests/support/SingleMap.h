#pragma once

// A catalogue whose every slot holds the same map, so that a game plays that map and the choice still makes its draws.

#include "levels/MapRecord.h"

#include <array>
#include <cstddef>

namespace quorvale {

class SingleMap {
public:
    explicit SingleMap(const MapRecord& map) { bank.fill(map); }

    // Points into this object, which points to the map's name and objects.
    MapCatalogue catalogue() const {
        MapCatalogue banks;
        banks.fill(bank);
        return banks;
    }

private:
    static constexpr std::size_t SLOTS = 10;

    std::array<MapRecord, SLOTS> bank;
};

} // namespace quorvale
