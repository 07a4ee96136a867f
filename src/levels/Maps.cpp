/*
 * Draws maps without repeats: _mapsLeft counts the filled slots of all banks, and a draw that
 * finds it at 0 first refills them from the catalogue.
 */
#include "levels/Maps.h"

#include <stdexcept>

namespace quorvale {

Maps::Maps(const MapCatalogue& catalogue) : _catalogue(catalogue) {
    _fillBanks();
    if (_mapsLeft == 0) {
        throw std::invalid_argument("The map catalogue holds no map.");
    }
}

const MapRecord& Maps::getRandomMap(MtRandom& random) {
    if (_mapsLeft == 0) {
        _fillBanks();
    }
    const MapRecord* map = nullptr;
    // Ends because a count above 0 means that some slot still holds a map.
    while (map == nullptr) {
        MapBank& bank = _banks[random.nextIndex(_banks.size())];
        map = bank.getRandomMap(random);
    }
    --_mapsLeft;
    return *map;
}

const MapRecord* Maps::getMap(std::size_t bank, std::size_t slot) const {
    return bank < _banks.size() ? _banks[bank].getMap(slot) : nullptr;
}

// Adds to the count without resetting it, so it may run only when _mapsLeft is 0.
void Maps::_fillBanks() {
    for (std::size_t bank = 0; bank < _banks.size(); ++bank) {
        _banks[bank] = {};
        for (const MapRecord& map : _catalogue[bank]) {
            _banks[bank].addMap(map);
            ++_mapsLeft;
        }
    }
}

} // namespace quorvale
