#pragma once

// Turns the board's messages into points, bonuses and achievements, with their pops, labels and sounds.
//
// A hit scores by the multiplier and also goes to the account of its ball, half of which is paid again if the ball
// lands in a bucket. Bonuses count as they stand. All sums wrap as 32-bit integers. Some bonuses put a multiplier peg
// on the board, which takes a number from the level's generator, so the order of the steps is part of a recorded game.

#include "game/audio/Sounds.h"
#include "game/board/Board.h"
#include "game/objects/BonusType.h"
#include "game/objects/Message.h"
#include "game/rules/GUI.h"
#include "game/rules/IGameView.h"
#include "game/rules/Stats.h"

#include <array>

namespace quorvale {

class Scoring {
public:
    Scoring(Board& board, IGameView& view, GUI& gui, Sounds& sounds)
        : _board(board), _view(view), _gui(gui), _sounds(sounds) {}

    [[nodiscard]] const Stats& stats() const { return _stats; }
    void raiseMultiplier();

    // To be called once the level stands on the board.
    void initLevel(int levelNr);
    // Objects that go while no level is in play only vanish: they neither count nor earn a bonus.
    void onMessage(Message message, const MessageData& data, bool playing);
    // The bonuses that no message announces. For every tick of play, after the board's.
    void checkBoard();
    // For the tick that stops play.
    void finishLevel(int shots);

private:
    struct Hit {
        Vec2 pos;
        BallTally& ball;
    };

    [[nodiscard]] Hit _hitOf(double ballId, const MessageData& data);

    void _onHit(Message message, const MessageData& data);
    void _scoreHit(const Hit& hit, int points, double popOffsetX = 0);
    void _finishHit(const Hit& hit, Cue cue);
    void _ball50BallHitBonus(const Hit& hit);

    void _onDeleted(Message message, Vec2 pos, bool playing);
    void _checkGroupBonus(ObjectGroup group, BonusType type, Vec2 pos);

    void _onBallHitBucket(const MessageData& data);
    void _onBallHitBoundary(Message message, const MessageData& data);
    void _onBucketLit();

    void _checkBallTime();
    void _checkAllClear();

    void _award(BonusType type, Vec2 labelPos);
    void _addScore(int amount);

    Board& _board;
    IGameView& _view;
    GUI& _gui;
    Sounds& _sounds;
    Stats _stats{.multiplier = 1};

    // Per level.
    std::array<bool, OBJECT_GROUP_COUNT> _groupBonusDue{};
    int _statsNrBucketLitInARow = 0;
    int _statsNrMultipliersCaught = 0;
};

} // namespace quorvale
