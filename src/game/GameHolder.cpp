/*
 * Runs the rules as one phase: each tick copies the mouse state into _myInput, lets the handler
 * act on it and clears it. start must come before tick, since it makes the handler. stop only
 * takes the screen off the display, so the score can still be read afterwards.
 */
#include "game/GameHolder.h"

#include "util/Int32.h"

#include <utility>

namespace quorvale {

namespace {

constexpr int START_NR_BALLS = 30;

} // namespace

GameHolder::GameHolder(const GameServices& services, const GameData& gameData, const GameConfig& config, Stats& stats)
    : _services(services),
      _gameData(gameData),
      _mouse(config.mouse.state),
      _recorder(config.recorder),
      _input(config.input),
      _stats(stats) {}

void GameHolder::start() {
    const LevelSource levels{_services.catalogue, _gameData.randomSeed, _services.clock};
    // _createGameView also sets _gameHandlerView, so the check for a view has to come after this
    // line.
    _gameHandler.emplace(_createGameView(), _myInput, _services.audio, levels, START_NR_BALLS, &_recorder);
    // Only the value 1 turns a booster on, and the letters do not follow the order of the fields.
    _gameHandler->setBoosters({.split = _gameData.boosterC == 1,
                               .extraBalls = _gameData.boosterD == 1,
                               .extraMultiplier = _gameData.boosterB == 1,
                               .bucketLit = _gameData.boosterA == 1});
    if (_gameHandlerView) {
        addChild(*_gameHandlerView);
    }
}

IGameView& GameHolder::_createGameView() {
    if (_services.presentation == nullptr) {
        return _unwatched;
    }
    GameScreen screen = _services.presentation->createGameScreen(_gameData);
    // Moved into the member so that the view outlives the local screen.
    _gameHandlerView = std::move(screen.gameHandlerView);
    return screen.gameView;
}

void GameHolder::stop() {
    if (_gameHandlerView) {
        removeChild(*_gameHandlerView);
    }
}

bool GameHolder::isDone() {
    if (!_gameHandler || !_gameHandler->isDone()) {
        return false;
    }
    // The results reach the session only here, so somebody must ask isDone after the last tick.
    _stats = _gameHandler->stats();
    return true;
}

void GameHolder::tick(int /*tick*/) {
    _readMouse();
    _gameHandler->tick();
    // Cleared once the handler has used it, so a press does not count again in the next tick.
    _myInput.reset();

    // The recorder wants the feed empty after every tick, and the game has no use for its own lines.
    while (!_input.isEmpty()) {
        _input.pop();
    }
}

void GameHolder::_readMouse() {
    _myInput.setMousePos(toInt32(_mouse.getX()), toInt32(_mouse.getY()));
    // Press and release are checked separately and carry their own coordinates, so both get
    // through in one tick even if the pointer has moved on.
    if (_mouse.isPressed()) {
        _myInput.setMousePressed(toInt32(_mouse.getPressX()), toInt32(_mouse.getPressY()));
    }
    if (_mouse.isReleased()) {
        _myInput.setMouseReleased(toInt32(_mouse.getReleaseX()), toInt32(_mouse.getReleaseY()));
    }
}

void GameHolder::render(int tick, double alpha) {
    if (_gameHandlerView) {
        _gameHandlerView->render(tick, alpha);
    }
}

} // namespace quorvale
