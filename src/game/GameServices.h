#pragma once

// What the program hands to a session of the game. All of it outlives the session.

#include "game/IPresentation.h"
#include "game/audio/Audio.h"
#include "levels/MapRecord.h"
#include "platform/IClock.h"
#include "platform/IRandomSource.h"

namespace quorvale {

struct GameServices {
    MapCatalogue catalogue;
    Audio& audio;
    const IClock& clock;
    // For the seed of a game whose host gives no document.
    IRandomSource& random;
    // Null where nobody watches.
    IPresentation* presentation = nullptr;
};

} // namespace quorvale
