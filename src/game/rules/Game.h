#pragma once

// The rules of one game, from its first shot to its end: when a shot is taken and how hard, the one play clock, the
// allowance of balls, the boosters, and when play stops. Every message of the board and of the toggles ends here; what
// it is worth is for Scoring to say. Time is counted in ticks.
//
// The game owns the board and the models of the display. What it is handed must outlive it.

#include "game/audio/Audio.h"
#include "game/board/Board.h"
#include "game/objects/Message.h"
#include "game/objects/Playfield.h"
#include "game/rules/GUI.h"
#include "game/rules/IGameView.h"
#include "game/rules/Input.h"
#include "game/rules/MyButton.h"
#include "game/rules/Scoring.h"
#include "game/rules/Sight.h"
#include "game/rules/Stats.h"

#include <array>

namespace quorvale {

struct Boosters {
    // In every level, the first contact of a ball with anything but a split peg splits it too.
    bool split = false;
    // Two more.
    bool extraBalls = false;
    // The multiplier starts at 2.
    bool extraMultiplier = false;
    // Every level starts with one bucket lit.
    bool bucketLit = false;
};

class Game final : public IReceiver {
public:
    static constexpr int START_TIME_TICKS = 4 * 60 * GAME_TICK_RATE;
    // The most shot balls in flight at once. Split balls do not count.
    static constexpr int NORMAL_BALLS_ON_BOARD = 3;
    static constexpr int CREATE_LIT_UP_PEG_AFTER_MISSES = 3;

    Game(IGameView& view, const Input& input, Audio& audio, const LevelSource& levels, int startNrBalls);

    // Once, before the first level. The display learns of them when that level is built.
    void setBoosters(const Boosters& boosters);

    // The steps of a level, in the order in which they come.
    void showPreLevelSign(int levelNr);
    void makeBucketsReady() { _board.makeBucketsReady(); }
    void initLevel(int levelNr);
    void startLevel();
    void clearLevel() { _board.clearLevel(); }
    void showPostLevelSign(PostLevelSign sign);
    void addLife();
    void showPostSignExtraBall() { _gameView.createPostLevelSignExtraBallView(); }

    // For every tick, between levels too.
    void tick();

    [[nodiscard]] bool getGameplayFinished() const { return !_playing; }
    [[nodiscard]] bool noBallsLeft() const { return _ballsLeft == 0; }
    [[nodiscard]] bool allBucketsColored() const { return _board.allBucketsColored(); }
    // These two never go back to false.
    [[nodiscard]] bool timeIsUp() const { return _timesUp; }
    [[nodiscard]] bool forcedExit() const { return _forceExit; }
    [[nodiscard]] const Stats& stats() const { return _scoring.stats(); }

    void messageReceiver(Message message, const MessageData& data) override;

private:
    // What starts afresh with every level.
    struct Level {
        int shots = 0;
        // Balls that have left the board since a bucket was lit.
        int ballsWithoutBucketLit = 0;
        bool boosterSplitPending = false;
        bool allBucketsNoticed = false;
    };

    void _createButtons();
    void _updateButtons();
    void _processInput();
    void _endCheck();
    void _updateGUI();
    void _onBallDeleted();

    [[nodiscard]] int _timeLeft() const { return START_TIME_TICKS - _tickTime; }
    [[nodiscard]] bool _launcherIsReady() const;

    IGameView& _gameView;
    const Input& _input;
    Audio& _audio;
    Board _board;
    GUI _gui;
    Sight _sight;
    // Indexed by Toggle.
    std::array<MyButton, 3> _buttons;
    Scoring _scoring;

    Boosters _boosters;
    Level _level;
    int _ballsLeft;
    int _tickTime = 0;
    bool _playing = false;
    bool _timesUp = false;
    bool _forceExit = false;
    bool _timeWarningPlayed = false;
    // The pointer is busy with a toggle, and so neither aims nor shoots.
    bool _activeButtons = false;
};

} // namespace quorvale
