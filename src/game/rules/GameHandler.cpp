/*
 * Steps a game through intro, play and ending by comparing a tick counter with fixed marks. Each
 * tick runs the game first, so that the end of play is seen in the very tick in which it happens.
 * _enter changes the state and restarts the counter; GameEnding is never left, though the game and
 * the audio go on ticking in it.
 */
#include "game/rules/GameHandler.h"

namespace quorvale {

namespace {

// Ticks into a level's intro.
constexpr int SHOW_LEVEL_SIGN = 1;
constexpr int BUILD_LEVEL = 50;
constexpr int START_PLAY = 100;

// Ticks into a level's ending.
constexpr int CLEAR_BOARD = 30;
constexpr int SHOW_RESULT_SIGN = 60;
constexpr int GIVE_EXTRA_BALL = 110;
constexpr int LEAVE_LEVEL = 180;

} // namespace

void GameHandler::tick() {
    _game.tick();
    switch (_state) {
    case State::LevelIntro: _tickLevelIntro(); break;
    case State::Playing: _tickPlaying(); break;
    case State::LevelEnding: _tickLevelEnding(); break;
    case State::GameEnding: break;
    }
    _audio.sounds.update();
    _audio.music.update();
    ++_tickCounter;
}

void GameHandler::_tickLevelIntro() {
    // The counter goes up once more after _enter has zeroed it, so a new state first sees 1. A
    // mark of 0 would be met only at the very start of the game.
    if (_tickCounter == SHOW_LEVEL_SIGN) {
        _game.showPreLevelSign(_levelNr + 1);
        _game.makeBucketsReady();
        _audio.music.playGameLoop();
    } else if (_tickCounter == BUILD_LEVEL) {
        // The number goes up only here, which is why the sign above adds 1 itself.
        _game.initLevel(++_levelNr);
    } else if (_tickCounter == START_PLAY) {
        _game.startLevel();
        _enter(State::Playing);
    }
}

void GameHandler::_tickPlaying() {
    if (!_game.getGameplayFinished()) {
        return;
    }
    if (_game.forcedExit()) {
        _enter(State::GameEnding);
        _audio.music.stopGameLoop();
    } else {
        _enter(State::LevelEnding);
    }

    // Noted after a forced exit as well as after a normal end.
    if (_recorder != nullptr) {
        _recorder->addInput(_audio.sounds.isSoundOn() ? "stateSound 1" : "stateSound 0");
        _recorder->addInput(_audio.music.isSoundOn() ? "stateMusic 1" : "stateMusic 0");
    }
}

void GameHandler::_tickLevelEnding() {
    if (_tickCounter == CLEAR_BOARD) {
        // The marks at 60, 110 and 180 still ask whether all buckets are coloured, so the answer
        // must survive this clearing.
        _game.clearLevel();
        _audio.music.stopGameLoop();
        if (_isGameOver()) {
            _audio.music.playGameOver();
        } else {
            _audio.music.playLevelCleared();
        }
    } else if (_tickCounter == SHOW_RESULT_SIGN) {
        _showResultSign();
    } else if (_tickCounter == GIVE_EXTRA_BALL && _game.allBucketsColored()) {
        // A level won with the last ball goes from 0 to 1 here, before the next one starts.
        _game.addLife();
        _game.showPostSignExtraBall();
    } else if (_tickCounter == LEAVE_LEVEL) {
        _enter(_isGameOver() ? State::GameEnding : State::LevelIntro);
    }
}

void GameHandler::_showResultSign() {
    if (_game.timeIsUp()) {
        _game.showPostLevelSign(PostLevelSign::TimesUp);
    } else if (_game.allBucketsColored()) {
        _game.showPostLevelSign(PostLevelSign::LevelComplete);
    } else if (_game.noBallsLeft()) {
        _game.showPostLevelSign(PostLevelSign::NoBallsLeft);
    }
}

void GameHandler::_enter(State state) {
    _state = state;
    _tickCounter = 0;
}

bool GameHandler::_isGameOver() const {
    // Time ends the game even if all buckets are coloured; running out of balls does so only if
    // they are not.
    return _game.timeIsUp() || (_game.noBallsLeft() && !_game.allBucketsColored());
}

} // namespace quorvale
