/*
 * Makes the game data from the start text and builds the phases around it. start must come first,
 * because gameData() throws while there is no data. Without a presentation there is no intro or
 * outro, but the game can still be played.
 */
#include "game/ClientSession.h"

#include "game/GameHolder.h"
#include "game/objects/Playfield.h"

namespace quorvale {

namespace {

constexpr int SCREEN_TICK_RATE = 30;

void configure(PhaseConfig& config, int tickRate) {
    config.tickRate = tickRate;
    config.mouse.listeners = MouseListenerType::X_POSITION | MouseListenerType::Y_POSITION | MouseListenerType::PRESS |
                             MouseListenerType::RELEASE;
}

} // namespace

void ClientSession::start(std::string_view gameData) {
    if (gameData.empty()) {
        _gameData.emplace(GameData::getDebugGameData(_services.random));
    } else {
        // emplace replaces data from an earlier start.
        _gameData.emplace(gameData);
    }
}

std::unique_ptr<AbstractIntro> ClientSession::createIntro(IntroConfig& config) {
    if (_services.presentation == nullptr) {
        return nullptr;
    }
    configure(config, SCREEN_TICK_RATE);
    return _services.presentation->createIntro(gameData(), config.mouse.state, _services.audio);
}

std::unique_ptr<AbstractGame> ClientSession::createGame(GameConfig& config) {
    configure(config, GAME_TICK_RATE);
    // The holder keeps references to the services, the data and the results, so it must not
    // outlive this session. It fills _stats, which createOutro passes on.
    return std::make_unique<GameHolder>(_services, gameData(), config, _stats);
}

std::unique_ptr<AbstractOutro> ClientSession::createOutro(OutroConfig& config) {
    if (_services.presentation == nullptr) {
        return nullptr;
    }
    configure(config, SCREEN_TICK_RATE);
    return _services.presentation->createOutro(gameData(), config.mouse.state, _services.audio, _stats);
}

} // namespace quorvale
