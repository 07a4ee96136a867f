/*
 * Plays whole games through the handler, with pointer input on one side and the GUI, signs, sounds
 * and recorded lines on the other. Each run() ticks the handler, clears the input and counts the
 * tick, and stops early once the game is done. Tests reach the play phase first, then shoot by
 * releasing the pointer. Buckets are often lit directly, to bring about a win without aiming.
 */
#include "GameFixture.h"
#include "game/rules/GameHandler.h"

namespace quorvale {
namespace {

using Type = MapObjectType;
using Signs = std::vector<PostLevelSign>;

// Counted from zero: after run(101) the next tick is the first in which a shot is accepted.
constexpr int FIRST_TICK_OF_PLAY = 101;
constexpr int LEVEL_ENDING_TICKS = 180;
// An upper bound for games that should end by themselves; a game that does not end fails its check
// instead of looping for ever.
constexpr int PATIENCE = 40000;
// Far from any ball, so that the board never counts as clear.
constexpr MapObject OUT_OF_REACH{Type::BubblePeg, -500, -500};

struct GameFlowTest : GameFixture, IRecorder {
    // The tick counter goes up after the handler returns, so a line carries the zero-based number
    // of the tick that wrote it.
    void addInput(std::string_view text) override { lines.push_back(std::to_string(ticks) + " " + std::string(text)); }
    void addSyncCheck(std::string_view /*text*/) override {}
    void addLogMessage(std::string_view /*text*/) override {}

    void start(std::vector<MapObject> objects, int balls, Boosters boosters = {}) {
        objects.push_back(OUT_OF_REACH);
        handler.emplace(view, input, audio, levelsOf(std::move(objects)), balls, this);
        handler->setBoosters(boosters);
        input.setMousePos(377, 300);
    }

    void run(int count) {
        for (int tick = 0; tick < count && !handler->isDone(); ++tick) {
            handler->tick();
            // Presses and releases last for one tick; left standing, one release would shoot again
            // and again.
            input.reset();
            ++ticks;
        }
    }

    void releaseAt(int x, int y) {
        input.setMousePos(x, y);
        input.setMouseReleased(x, y);
        run(1);
    }

    void clickAt(int x, int y) {
        // Takes two ticks, since a button does not act on a press and a release that come
        // together.
        input.setMousePos(x, y);
        input.setMousePressed(x, y);
        run(1);
        releaseAt(x, y);
    }

    void shootAndWait(int x, int y) {
        releaseAt(x, y);
        while (ballsOnBoard() > 0) {
            run(1);
        }
    }

    int ballsOnBoard() const { return view.board.countLive(ObjectKind::Ball); }

    // As if a ball had dropped into each.
    void lightBuckets(std::size_t count) const {
        for (std::size_t index = 0; index < count; ++index) {
            view.board.buckets[index]->litUp();
        }
    }

    Input input;
    std::optional<GameHandler> handler;
    std::vector<std::string> lines;
    int ticks = 0;
};

TEST_F(GameFlowTest, AShotNeedsALevelInPlayAFreePointerAndRoomOnTheBoard) {
    start({}, 30, {.extraBalls = true, .extraMultiplier = true});
    EXPECT_EQ(view.gui->nrBallsLeft, 30);
    run(FIRST_TICK_OF_PLAY - 1);
    EXPECT_EQ(std::tuple(view.gui->nrBallsLeft, view.gui->multiplier, view.gui->mapName), std::tuple(32, 2, "Test"));

    // Falls in tick 100, one too early. The next release is in play but over a button, so it does
    // not shoot either.
    releaseAt(300, 300);
    releaseAt(74, 18);
    EXPECT_EQ(ballsOnBoard(), 0);
    for (const int x : {100, 300, 500, 700}) {
        releaseAt(x, 300);
        run(10);
    }
    // The fourth shot finds three balls in flight and is refused without costing a ball: 32 - 3 =
    // 29.
    EXPECT_EQ(ballsOnBoard(), 3);
    EXPECT_EQ(view.gui->nrBallsLeft, 29);
}

TEST_F(GameFlowTest, TheLastBallLostWithABucketGreyEndsTheGame) {
    start({}, 1);
    run(FIRST_TICK_OF_PLAY);
    clickAt(40, 9);
    shootAndWait(377, 300);
    const int stopped = ticks;
    run(PATIENCE);

    // The game plays out its ending after the ball is lost, and run() stops by itself when that is
    // over.
    EXPECT_EQ(ticks, stopped + LEVEL_ENDING_TICKS);
    EXPECT_EQ(view.signs, Signs{PostLevelSign::NoBallsLeft});
    EXPECT_EQ(out.countStarted("game_over1"), 1);
    // The tick that lost the ball also wrote the final switch states. Sound is 0 because of the
    // click at (40, 9).
    const std::string at = std::to_string(stopped - 1);
    EXPECT_EQ(lines, (std::vector<std::string>{at + " stateSound 0", at + " stateMusic 1"}));
}

TEST_F(GameFlowTest, TheLastBallThatWinsTheLevelEarnsAnotherForTheNext) {
    start({}, 1);
    run(FIRST_TICK_OF_PLAY);
    releaseAt(377, 300);
    lightBuckets(5);
    run(500);

    EXPECT_FALSE(handler->isDone());
    EXPECT_EQ(view.signs, Signs{PostLevelSign::LevelComplete});
    EXPECT_EQ(out.countStarted("level_clear1"), 1);
    EXPECT_EQ(out.countStarted("clean_sweep1"), 1);
    // The only ball had been shot, so without the extra one the next level could not be played.
    EXPECT_EQ(view.gui->nrBallsLeft, 1);
    EXPECT_EQ(handler->stats().achievements, (Achievements{.achievement = 1, .diploma2 = 1, .diploma5 = 1}));
}

TEST_F(GameFlowTest, WhenTheClockRunsOutABallInFlightPlaysOnButNoneIsShot) {
    start({}, 30);
    // Leaves exactly one tick on the clock: the first release uses it and the second comes too
    // late.
    run(FIRST_TICK_OF_PLAY + Game::START_TIME_TICKS - 1);
    releaseAt(377, 300);
    releaseAt(100, 300);
    EXPECT_EQ(ballsOnBoard(), 1);
    lightBuckets(5);
    run(PATIENCE);

    EXPECT_TRUE(handler->isDone());
    EXPECT_EQ(view.countLabels(BonusType::DirectInBarrel), 1);
    // All the buckets are lit, yet running out of time decides the sign, and no LevelComplete
    // follows.
    EXPECT_EQ(view.signs, Signs{PostLevelSign::TimesUp});
    EXPECT_EQ(view.gui->nrBallsLeft, 30);
    EXPECT_EQ(out.countStarted("time_warning1"), 1);
}

TEST_F(GameFlowTest, AnExitDuringTheIntroEndsTheGameAtTheFirstTickOfPlay) {
    start({}, 30);
    clickAt(60, 9);
    // A second click does not take the request back. It waits for play to start, and the game then
    // ends without a sign or the usual 180 ticks.
    clickAt(60, 9);
    run(PATIENCE);
    EXPECT_EQ(lines, (std::vector<std::string>{"101 stateSound 1", "101 stateMusic 1"}));
    EXPECT_EQ(ticks, FIRST_TICK_OF_PLAY + 1);
    EXPECT_TRUE(view.signs.empty());
}

TEST_F(GameFlowTest, TheFourthMissAndEveryThirdAfterItLightsAPegThatAWinTurnsToGold) {
    start(std::vector<MapObject>(6, {Type::Peg, 30, 100}), 30);
    run(FIRST_TICK_OF_PLAY);
    lightBuckets(3);
    std::vector<int> litUpPegs;
    for (int miss = 0; miss < 7; ++miss) {
        shootAndWait(377, 300);
        litUpPegs.push_back(view.board.countLive(ObjectKind::LitUpPeg));
    }
    // Lit-up pegs appear after misses 4 and 7; the counts in between show that other misses add
    // none.
    EXPECT_EQ(litUpPegs, (std::vector<int>{0, 0, 0, 1, 1, 1, 2}));
    EXPECT_EQ(out.countStarted("key_appears2"), 2);

    lightBuckets(5);
    run(1);
    // Two of the four are the pegs lit up above.
    EXPECT_EQ(view.board.countLive(ObjectKind::MultiplierPeg), 4);
    EXPECT_EQ(handler->stats().achievements.diploma2, 0); // one shot too many
}

TEST_F(GameFlowTest, ATrappedBallIsPaidOnceForItsLongLifeAndIsThenTakenAway) {
    // The bumper stands right below the launch point, so a ball shot straight down keeps bouncing
    // on it.
    start({{Type::BumperPeg, 377, 53}}, 1);
    run(FIRST_TICK_OF_PLAY);
    releaseAt(377, 300);
    // With the tick of the shot this makes 1199, one short of the 1200 that earn the bonus.
    run(1198);
    EXPECT_EQ(view.countLabels(BonusType::AliveSeconds), 0);
    const int before = handler->stats().score;
    view.scores.clear();
    run(1);
    // The ball may also hit the bumper in this very tick, so the points of that hit, if there is
    // one, are taken off first.
    EXPECT_EQ(handler->stats().score - before - (view.scores.empty() ? 0 : view.scores[0].first), 2000);
    run(PATIENCE);

    EXPECT_EQ(ticks, FIRST_TICK_OF_PLAY + Ball::MAX_LIFE_TICKS + LEVEL_ENDING_TICKS);
    EXPECT_EQ(view.countLabels(BonusType::AliveSeconds), 1);
    EXPECT_EQ(handler->stats().achievements.diploma9, 1);
}

} // namespace
} // namespace quorvale
