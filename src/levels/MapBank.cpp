/*
 * Gives out maps by slot; a draw nulls its slot without shortening the row, so the other slots
 * keep their numbers.
 */
#include "levels/MapBank.h"

#include <utility>

namespace quorvale {

const MapRecord* MapBank::getRandomMap(MtRandom& random) {
    const std::size_t slot = random.nextIndex(_slots.size());
    return _slots.empty() ? nullptr : std::exchange(_slots[slot], nullptr);
}

const MapRecord* MapBank::getMap(std::size_t slot) const {
    return slot < _slots.size() ? _slots[slot] : nullptr;
}

} // namespace quorvale
