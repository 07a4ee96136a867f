/*
 * Advances the game one tick at a time and answers the messages that arrive meanwhile. tick()
 * reads the toggles before it looks for a shot, then moves the board, and only then judges whether
 * the level is over. Messages sent while the board moves come straight back into messageReceiver,
 * which may add balls or pegs before Scoring hears of them. _playing gates the shots, the end
 * check and the clock: startLevel sets it, and _endCheck or initLevel clears it.
 */
#include "game/rules/Game.h"

#include "game/rules/Toggles.h"

#include <cstddef>
#include <utility>

namespace quorvale {

namespace {

constexpr int BOOSTER_BALLS = 2;
constexpr int MULTIPLIER_PEGS_PER_LEVEL = 2;
// Pixels a second for each unit of the sight's power.
constexpr double FORCE_PER_POWER = 60;
// 300 ticks. This is for the sound alone; the display's own warning begins at 600.
constexpr int TIME_WARNING_TICKS = 5 * GAME_TICK_RATE;

} // namespace

// Scoring takes the board and the display's model, so both must stay declared before it in the
// class.
Game::Game(IGameView& view, const Input& input, Audio& audio, const LevelSource& levels, int startNrBalls)
    : _gameView(view),
      _input(input),
      _audio(audio),
      _board(view.createBoardView(), *this, levels),
      _sight(input, audio.sounds, {BALL_START_X, BALL_START_Y}),
      _buttons{makeToggle(Toggle::Music, *this), makeToggle(Toggle::Sound, *this), makeToggle(Toggle::Exit, *this)},
      _scoring(_board, view, _gui, audio.sounds),
      _ballsLeft(startNrBalls) {
    _gameView.createGUIView(_gui);
    _gui.init(stats().score, _ballsLeft, stats().multiplier);
    _gameView.createSight(_sight);
    _createButtons();
}

void Game::_createButtons() {
    // In the order of Toggle, since the index is cast to one below. The exit starts on because
    // turning it off is what asks to leave.
    const std::array isOn{_audio.music.isSoundOn(), _audio.sounds.isSoundOn(), true};
    for (std::size_t index = 0; index < _buttons.size(); ++index) {
        MyButton& button = _buttons[index];
        _gameView.createButton(static_cast<Toggle>(index), button);
        if (isOn[index]) {
            button.turnOn();
        } else {
            button.turnOff();
        }
    }
}

void Game::setBoosters(const Boosters& boosters) {
    _boosters = boosters;
    if (boosters.extraBalls) {
        _ballsLeft += BOOSTER_BALLS;
    }
    if (boosters.extraMultiplier) {
        _scoring.raiseMultiplier();
    }
}

void Game::showPreLevelSign(int levelNr) {
    _audio.sounds.play(Cue::GameSign);
    _gameView.createPreLevelSignView(levelNr);
}

void Game::initLevel(int levelNr) {
    _playing = false;
    // A fresh Level zeroes the shots and the misses and forgets that the buckets were noticed. The
    // split booster is armed again here, which is how it works once in every level.
    _level = {.boosterSplitPending = _boosters.split};
    _board.initLevel();
    for (int made = 0; made < MULTIPLIER_PEGS_PER_LEVEL; ++made) {
        _board.makeMultiplierPeg();
    }
    _scoring.initLevel(levelNr);

    _gui.setMapName(_board.getMapName());
    _gui.setMultiplier(stats().multiplier);
    _gui.setNrBallsLeft(_ballsLeft);
    _gui.doReload();
}

void Game::startLevel() {
    _playing = true;
    // Armed again, so that a level which starts within the last five seconds gives its own
    // warning.
    _timeWarningPlayed = false;
    if (_boosters.bucketLit) {
        _board.litUpBucket();
    }
}

void Game::showPostLevelSign(PostLevelSign sign) {
    _audio.sounds.play(Cue::GameSign);
    _gameView.createPostLevelSignView(sign);
}

void Game::addLife() {
    _gui.setNrBallsLeft(++_ballsLeft);
}

void Game::tick() {
    _updateButtons();
    _processInput();
    _board.tick();
    if (_playing) {
        _scoring.checkBoard();
        _endCheck();
    }
    _updateGUI();
    // The clock stands still between levels, and the tick that ends play is not counted either.
    if (_playing) {
        ++_tickTime;
    }
}

void Game::_updateButtons() {
    _activeButtons = false;
    for (MyButton& button : _buttons) {
        button.setMouseState(_input.getXMouse(), _input.getYMouse(), _input.mouseIsPressed(), _input.mouseIsReleased());
        button.tick();
        _activeButtons = _activeButtons || !button.isIdle();
    }
}

bool Game::_launcherIsReady() const {
    return _ballsLeft > 0 && _board.getNrNormalBallsOnBoard() < NORMAL_BALLS_ON_BOARD && !allBucketsColored();
}

void Game::_processInput() {
    if (!_input.mouseIsReleased() || !_playing || _timeLeft() <= 0 || _activeButtons || !_launcherIsReady()) {
        return;
    }
    // A power of 10 launches at 600 pixels a second. The power is read here, before the sight is
    // reset below.
    _board.createBall(_input.getXMouse(), _input.getYMouse(), FORCE_PER_POWER * _sight.getPower());
    _gui.setNrBallsLeft(--_ballsLeft);
    ++_level.shots;
    _sight.reset();
    _gameView.createShootEffectView({BALL_START_X, 0});
    _audio.sounds.resetSoundCounters();
    _audio.sounds.play(Cue::Shoot);
}

// Only the exit cuts a ball's flight short. Whatever else ends a level, the balls on the board go on scoring.
void Game::_endCheck() {
    if (_timeLeft() <= 0) {
        _timesUp = true;
    }
    const bool won = allBucketsColored();
    // The exchange lets this happen once a level. Without it the pegs would be converted and the
    // cue played again at every tick until the last ball has gone.
    if (won && !std::exchange(_level.allBucketsNoticed, true)) {
        _board.makeAllLitUpToMultipliers();
        _audio.sounds.play(Cue::AllBucketsClear);
    }

    // The last shot brings the allowance to 0 while its ball is still in flight, so running out of
    // balls, like the other two reasons, must wait for an empty board.
    if ((_timesUp || won || noBallsLeft()) && _board.getNrBallsOnBoard() == 0) {
        _playing = false;
        _sight.reset();
    }
    // An exit asked for between levels stays in the flag until the next level's first tick of
    // play, as this check runs only during play.
    if (_forceExit) {
        _playing = false;
    }
    if (!_playing) {
        _scoring.finishLevel(_level.shots);
    }
}

void Game::_updateGUI() {
    if (_board.getNrNormalBallsOnBoard() < NORMAL_BALLS_ON_BOARD) {
        _gui.doReload();
    }
    if (_playing && !_activeButtons) {
        _sight.adjustableStrength(_launcherIsReady());
        _sight.tick();
    }
    _gui.setTimeLeft(_timeLeft());
    if (!_timeWarningPlayed && _timeLeft() <= TIME_WARNING_TICKS) {
        _timeWarningPlayed = true;
        _audio.sounds.play(Cue::TimeWarning);
    }
}

void Game::messageReceiver(Message message, const MessageData& data) {
    switch (message) {
    case Message::ButtonTurnedOn:
    case Message::ButtonTurnedOff:
        switchAudio(_audio, message, data);
        _forceExit = _forceExit || (message == Message::ButtonTurnedOff && comesFrom(Toggle::Exit, data));
        break;
    case Message::BallHitSplit: _board.createSplitBall(data.pos(), {data.value3, data.value4}); break;
    case Message::BallOtherHit:
        // The first such contact uses up the booster for the level. The new ball starts from the
        // position and velocity that the message carries.
        if (std::exchange(_level.boosterSplitPending, false)) {
            _board.createSplitBall(data.pos(), {data.value3, data.value4});
        }
        break;
    case Message::BallDeleted: _onBallDeleted(); break;
    case Message::BucketLit: _level.ballsWithoutBucketLit = 0; break;
    default: break;
    }
    _scoring.onMessage(message, data, _playing);
}

// A player who keeps missing is offered a peg that lights a bucket.
void Game::_onBallDeleted() {
    // The test comes before the count goes up. With no bucket lit, the first three balls to leave
    // bring it to 3, and the fourth triggers the peg and leaves it at 1; the next try then comes
    // at the seventh ball.
    if (_level.ballsWithoutBucketLit == CREATE_LIT_UP_PEG_AFTER_MISSES) {
        _level.ballsWithoutBucketLit = 0;
        // 0 means that no peg was made, so there is nothing to sound. The count has started again
        // all the same.
        if (const int x = _board.makeLitUpPeg(); x != 0) {
            _audio.sounds.playAt(Cue::LitUpAppear, x);
        }
    }
    ++_level.ballsWithoutBucketLit;
}

} // namespace quorvale
