#pragma once

// What a board or a game needs around it, with one map in every slot.

#include "Watchers.h"
#include "backends/headless/HeadlessBackend.h"
#include "game/audio/Audio.h"
#include "game/board/Board.h"
#include "support/SingleMap.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace quorvale {

struct GameFixture : testing::Test {
    LevelSource levelsOf(std::vector<MapObject> objects, int seed = 1) {
        mapObjects = std::move(objects);
        maps.emplace(MapRecord{"Test", mapObjects});
        return {maps->catalogue(), seed, clock};
    }

    std::vector<MapObject> mapObjects;
    std::optional<SingleMap> maps;
    SimulatedClock clock;
    FixedRandom random;
    AudioWatcher out;
    Audio audio{out, clock, random};
    GameWatcher view;
};

} // namespace quorvale
