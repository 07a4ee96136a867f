#pragma once

// Where the program begins, in any surroundings: it gives the framework this game, with the shipped maps and art, and
// keeps both running for as long as it lives. The back end outlives it.

#include "game/GameServices.h"
#include "game/objects/Playfield.h"
#include "render/Stage.h"
#include "skill/framework/Main.h"

#include <memory>
#include <optional>
#include <string>

namespace quorvale {

class EntryPoint {
public:
    static constexpr int WIDTH = GAME_WIDTH;
    static constexpr int HEIGHT = GAME_HEIGHT;

    // Local mode on the whole playfield, and then the overrides. Throws std::invalid_argument for a wrong one.
    static MainConfig createConfig(const FieldValues& overrides = {});

    struct Setup {
        MainConfig config = createConfig();
        std::optional<std::string> gameData; // for local mode; without one, the built-in document with a fresh seed
        std::optional<Replay> replay;
        IHostCallListener* trace = nullptr;
        bool watched = true; // false: no art is loaded, and there is no intro and no result screen
    };

    // A replay's session starts here and a live one in the first frame; either throws std::runtime_error if it cannot.
    EntryPoint(const Platform& platform, Stage& stage, Setup setup);

    bool isRunning() const { return controller->hasActiveSession(); }

    // A game in progress still reports its record and its score.
    void stop() { controller->stopSession(); }

private:
    Audio audio;
    std::unique_ptr<IPresentation> presentation;
    std::unique_ptr<MainController> controller;
};

} // namespace quorvale
