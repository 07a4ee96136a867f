#pragma once

// A tireless and aimless player. It sweeps the pointer to a random point below the toggles, holds the button for a
// random time, lets go and rests. A seed gives the same play on every machine.

#include "backends/headless/HeadlessBackend.h"
#include "game/rules/Input.h"
#include "math/MtRandom.h"

#include <cstdint>

namespace quorvale {

class Bot {
public:
    // The seed must not be 0.
    explicit Bot(std::uint32_t seed) : random(seed) {}

    // One tick's play, for a whole session or for the rules alone.
    void play(ScriptedInput& input);
    void play(Input& input);

private:
    enum class Button { Untouched, Pressed, Released };

    Button advance();
    int drawBetween(int low, int high);

    MtRandom random;
    int x = 0;
    int y = 0;
    int targetX = 0;
    int targetY = 0;
    int ticksLeft = 0;
    bool holding = false;
};

} // namespace quorvale
