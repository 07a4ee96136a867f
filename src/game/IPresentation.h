#pragma once

// Everything of a session that is seen. A session without one has no intro and no result screen, and plays its game
// unwatched. Whatever is handed over by reference outlives what is made from it.

#include "game/audio/Audio.h"
#include "game/rules/GameData.h"
#include "game/rules/IGameView.h"
#include "game/rules/Stats.h"
#include "input/IMouseState.h"
#include "skill/framework/Phases.h"

#include <memory>

namespace quorvale {

struct GameScreen {
    // Is on the display during the game, and renders the game view.
    std::unique_ptr<AbstractView> gameHandlerView;
    // Lasts as long as that holder does.
    IGameView& gameView;
};

class IPresentation {
public:
    virtual ~IPresentation() = default;

    [[nodiscard]] virtual std::unique_ptr<AbstractIntro> createIntro(const GameData& gameData, const IMouseState& mouse,
                                                                     Audio& audio) = 0;
    // Asked for when the game starts.
    [[nodiscard]] virtual GameScreen createGameScreen(const GameData& gameData) = 0;
    // Asked for before the game is played: the stats are filled by the time the screen starts.
    [[nodiscard]] virtual std::unique_ptr<AbstractOutro> createOutro(const GameData& gameData, const IMouseState& mouse,
                                                                     Audio& audio, const Stats& stats) = 0;
};

} // namespace quorvale
