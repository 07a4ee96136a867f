#pragma once

// The groups of objects that the rules want counted, each of which earns a bonus when it is cleared away.

#include "game/objects/ObjectKind.h"

#include <cstddef>

namespace quorvale {

enum class ObjectGroup {
    // Plain pegs only.
    Pegs,
    BubblePegs,
    CarrotParts,
    // Halves and middles.
    ChiliParts,
    MiniChiliParts,
    // All that must go for the board to count as clear. Bumpers and mini chilis may stay.
    Removables,
};

constexpr std::size_t OBJECT_GROUP_COUNT = static_cast<std::size_t>(ObjectGroup::Removables) + 1;

[[nodiscard]] constexpr bool belongsTo(ObjectKind kind, ObjectGroup group) {
    const bool removables = group == ObjectGroup::Removables;
    switch (kind) {
    case ObjectKind::Peg: return removables || group == ObjectGroup::Pegs;
    case ObjectKind::MultiplierPeg:
    case ObjectKind::LitUpPeg:
    case ObjectKind::SplitPeg: return removables;
    case ObjectKind::BubblePeg: return removables || group == ObjectGroup::BubblePegs;
    case ObjectKind::CarrotPart:
    case ObjectKind::CarrotPartStraight:
    case ObjectKind::CarrotHeadPart:
    case ObjectKind::CarrotTailPart: return removables || group == ObjectGroup::CarrotParts;
    case ObjectKind::ChiliMiddle:
    case ObjectKind::ChiliLeft:
    case ObjectKind::ChiliRight: return removables || group == ObjectGroup::ChiliParts;
    case ObjectKind::MiniChiliMiddle:
    case ObjectKind::MiniChiliLeft:
    case ObjectKind::MiniChiliRight: return group == ObjectGroup::MiniChiliParts;
    default: return false;
    }
}

} // namespace quorvale
