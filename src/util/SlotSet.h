#pragma once

// A set of list positions that can be walked in rising order while it changes.

#include <algorithm>
#include <cstddef>
#include <optional>
#include <vector>

namespace quorvale {

class SlotSet {
public:
    void set(std::size_t slot, bool member) {
        const auto place = std::lower_bound(slots.begin(), slots.end(), slot);
        const bool found = place != slots.end() && *place == slot;
        if (member && !found) {
            slots.insert(place, slot);
        } else if (found && !member) {
            slots.erase(place);
        }
    }

    // The lowest member that is not below `slot`.
    [[nodiscard]] std::optional<std::size_t> firstFrom(std::size_t slot) const {
        const auto place = std::lower_bound(slots.begin(), slots.end(), slot);
        return place == slots.end() ? std::nullopt : std::optional(*place);
    }

    // After each visit it goes on with the lowest member that is then above the visited one.
    template <typename Visit>
    void forEach(Visit visit) const {
        for (std::size_t index = 0; index < slots.size();) {
            const std::size_t slot = slots[index];
            visit(slot);
            if (index < slots.size() && slots[index] == slot) {
                ++index;
            } else {
                index = std::upper_bound(slots.begin(), slots.end(), slot) - slots.begin();
            }
        }
    }

private:
    std::vector<std::size_t> slots; // sorted
};

} // namespace quorvale
