#pragma once

// The program's two players, which are handed to every phase. They must not outlive the output or the clock.

#include "game/audio/Music.h"
#include "game/audio/Sounds.h"

namespace quorvale {

struct Audio {
    Audio(IAudioOut& out, const IClock& clock, IRandomSource& random) : sounds(out, clock, random), music(out, clock) {}

    Sounds sounds;
    Music music;
};

} // namespace quorvale
