#pragma once

// The feats that earn a bonus. The type picks the amount and the picture of the label.

#include <cstddef>

namespace quorvale {

enum class BonusType {
    TakeMultiplier,
    RemoveAllBubbles,
    AllCarrots,
    AllChilis,
    AllMiniChilis,
    AllPegs,
    BounceBumper10,
    Bounce5Barrels,
    DirectInBarrel,
    TopWall,
    BothWalls,
    Bounce50,
    AliveSeconds,
    AllDeleted,
};

constexpr std::size_t BONUS_TYPE_COUNT = static_cast<std::size_t>(BonusType::AllDeleted) + 1;

} // namespace quorvale
