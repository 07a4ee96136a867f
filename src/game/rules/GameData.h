#pragma once

// The host's document as the game reads it: the seed, the player's settings and best results, the boosters, and every
// visible text. A member whose element is missing stays 0 or false.

#include "platform/IRandomSource.h"
#include "skill/gamedata/AbstractGameData.h"

#include <string>
#include <string_view>

namespace quorvale {

class GameData : public AbstractGameData {
public:
    // Throws if the text is not well-formed XML.
    explicit GameData(std::string_view text);

    // The built-in document, for a game without a host. A seed below 1 is replaced by one from 1 to 999999.
    [[nodiscard]] static std::string getDebugGameData(IRandomSource& random, int seed = -1);

    int randomSeed = 0;
    bool firstTimeHelp = false;
    bool music = false;
    bool sound = false;

    int bestScore = 0;
    int bestTotal = 0;
    int bestRemovedObjects = 0;
    int bestMultiplier = 0;
    int bestWokenBarrels = 0;

    // Each is on only when it is exactly 1.
    int boosterA = 0; // a lit bucket in every level
    int boosterB = 0; // an extra multiplier
    int boosterC = 0; // a split ball in every level
    int boosterD = 0; // two extra balls
};

} // namespace quorvale
