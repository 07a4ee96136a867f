#pragma once

// Quorvale's side of the framework's session contract. It owns the game data and the results, which its three phases
// share; the framework owns the phases, and destroys them first.

#include "game/GameServices.h"
#include "game/rules/GameData.h"
#include "game/rules/Stats.h"
#include "skill/framework/AbstractClientSession.h"

#include <memory>
#include <optional>
#include <string_view>

namespace quorvale {

class ClientSession : public AbstractClientSession {
public:
    explicit ClientSession(const GameServices& services) : _services(services) {}

    // The empty text stands for the built-in document with a seed drawn at random.
    void start(std::string_view gameData) override;

    std::unique_ptr<AbstractIntro> createIntro(IntroConfig& config) override;
    std::unique_ptr<AbstractGame> createGame(GameConfig& config) override;
    std::unique_ptr<AbstractOutro> createOutro(OutroConfig& config) override;

    // Once the session has started.
    [[nodiscard]] const GameData& gameData() const { return _gameData.value(); }
    // All 0 until the game is over.
    [[nodiscard]] const Stats& stats() const { return _stats; }

private:
    GameServices _services;
    std::optional<GameData> _gameData;
    Stats _stats;
};

} // namespace quorvale
