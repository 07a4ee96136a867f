#include "levels/MapRecord.h"

namespace quorvale {

// The next text is this one with a 0 added, if there is such a key; otherwise digits come off until one can go up.
std::size_t MapRecord::keyAfter(std::size_t key, std::size_t keyCount) {
    constexpr std::size_t BASE = 10;
    if (key != 0 && key * BASE < keyCount) {
        return key * BASE;
    }
    while (key != 0 && (key % BASE == BASE - 1 || key + 1 >= keyCount)) {
        key /= BASE;
    }
    return key + 1;
}

} // namespace quorvale
