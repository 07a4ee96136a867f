#pragma once

// The game as a phase of the session: it turns the framework's mouse state into the rules' input, and hands the results
// on to the result screen. It owns the level flow and the game's screen, both of which are made when the phase starts.

#include "game/GameServices.h"
#include "game/rules/GameData.h"
#include "game/rules/GameHandler.h"
#include "game/rules/Input.h"
#include "game/rules/NullGameView.h"
#include "game/rules/Stats.h"
#include "skill/framework/PhaseConfig.h"
#include "skill/framework/Phases.h"

#include <memory>
#include <optional>

namespace quorvale {

class GameHolder final : public AbstractGame {
public:
    // `stats` is filled when the game is found to be done.
    GameHolder(const GameServices& services, const GameData& gameData, const GameConfig& config, Stats& stats);

    void start() override;
    void stop() override;
    bool isDone() override;
    void tick(int tick) override;
    void render(int tick, double alpha) override;

    [[nodiscard]] int getScore() const override { return _statsSoFar().score; }
    [[nodiscard]] int getObjectsRemoved() const { return _statsSoFar().objects; }
    [[nodiscard]] int getMultipliers() const { return _statsSoFar().multiplier; }
    [[nodiscard]] int getBarrelsWoken() const { return _statsSoFar().barrels; }

private:
    [[nodiscard]] IGameView& _createGameView();
    void _readMouse();
    [[nodiscard]] const Stats& _statsSoFar() const { return _gameHandler ? _gameHandler->stats() : _stats; }

    const GameServices& _services;
    const GameData& _gameData;
    const IMouseState& _mouse;
    IRecorder& _recorder;
    IPlayDataFeed& _input;
    Stats& _stats;

    Input _myInput;
    NullGameView _unwatched;
    std::unique_ptr<AbstractView> _gameHandlerView;
    // Last, so that it goes before its views do.
    std::optional<GameHandler> _gameHandler;
};

} // namespace quorvale
