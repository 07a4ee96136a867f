#pragma once

// The game's screen as the framework knows it: it holds the game view on the display and passes each frame on to it.

#include "game/views/GameView.h"
#include "skill/framework/Phases.h"

#include <memory>
#include <utility>

namespace quorvale {

class GameHandlerView : public AbstractView {
public:
    explicit GameHandlerView(std::unique_ptr<GameView> gameView) : _gameView(std::move(gameView)) {
        addChild(*_gameView);
    }

    void render(int tick, double /*alpha*/) override { _gameView->render(tick); }

private:
    std::unique_ptr<GameView> _gameView;
};

} // namespace quorvale
