/*
 * Checks how messages about balls and board objects become points, labels, sounds and
 * achievements. Most tests set the ball's tally by hand and send a message as the board would,
 * which isolates one rule at a time. Others let the real board sweep its objects, and its messages
 * then take the same way through the fixture into the scoring. The playing flag goes along with
 * each message and decides whether it may earn anything.
 */
#include "game/rules/Scoring.h"

#include "GameFixture.h"

#include <climits>

namespace quorvale {
namespace {

using Type = MapObjectType;
using Labels = std::vector<GameWatcher::Label>;

// The number of the first ball on a new board, by which its tally is looked up.
constexpr int BALL = 100;
constexpr double UNSET = MessageData::UNSET;

// The board holds one ball, and the tests speak for it and for what it hits.
struct ScoringTest : GameFixture, IReceiver {
    void messageReceiver(Message message, const MessageData& data) override {
        scoring->onMessage(message, data, playing);
    }

    void start(std::vector<MapObject> objects = {}) {
        view = {};
        board.emplace(view.board, *this, levelsOf(std::move(objects)));
        // Scoring refers to the board, so it comes second, and it has to exist before the level is
        // built because messageReceiver goes through it. The ball is added last.
        scoring.emplace(*board, view, gui, audio.sounds);
        board->initLevel();
        scoring->initLevel(1);
        board->createBall(377, 400, 0);
    }

    void send(Message message, double value3 = UNSET, double value4 = UNSET) {
        // The x of 200.5 tells apart what keeps fractions, such as pops, from labels, which show
        // 200.
        messageReceiver(message, {200.5, 300, value3, value4, BALL});
    }

    BallTally& ball() { return board->tallyOf(BALL); }
    int score() const { return scoring->stats().score; }
    const Achievements& achievements() const { return scoring->stats().achievements; }

    GUI gui;
    std::optional<Board> board;
    std::optional<Scoring> scoring;
    bool playing = true;
};

TEST_F(ScoringTest, AHitScoresByItsKindAndTheBallsRunTimesTheMultiplier) {
    struct Case {
        Message message;
        double value4;
        int points;
        double popX;
        const char* sound;
    };
    // Audio lives on across the rows, so variants that take turns depend on their order: the left
    // chili half gets chili1 and the right one chili2.
    for (const Case& hit : std::vector<Case>{
             {Message::PegHit, UNSET, 2 * 160, 200.5, "bounce_on_peg3"},
             {Message::MultiplierHit, UNSET, 3 * 160, 200.5, "multiplier_peg4"},
             {Message::SplitPegHit, UNSET, 2 * 160, 200.5, "pegs3"},
             {Message::LitUpPegHit, UNSET, 2 * 160, 200.5, "key_disappears1"},
             {Message::BubblePegHit, 3, 2 * 340, 200.5, "pegs3"},
             {Message::BumperPegHit, UNSET, 2 * 120, 200.5, "blueberry1"},
             {Message::CarrotPartHit, UNSET, 2 * 200, 200.5, "carrot1"},
             {Message::ChiliLeftHit, 0, 2 * 100, 244.5, "chili1"},
             {Message::ChiliRightHit, 1, 2 * 500, 300.5, "chili2"},
             {Message::MiniChiliLeftHit, 1, 2 * 500, 220.5, "chili5"},
             {Message::MiniChiliRightHit, 0, 2 * 100, 246.5, "chili6"},
         }) {
        SCOPED_TRACE(messageName(hit.message));
        start();
        // Doubles the hit points. A multiplier peg raises the factor once more before its own hit
        // is counted, hence 3 x 160.
        scoring->raiseMultiplier();
        // Every kind has a different count, so points taken from the wrong one would show. Pegs
        // give 80 + 20 x 4 = 160 and bumpers 80 + 20 x 2 = 120.
        ball() = {.hits = 50, .pegGroupHits = 4, .bubblePegHits = 3, .bumperPegHits = 2, .carrotHits = 5};
        send(hit.message, BALL, hit.value4);

        EXPECT_EQ(view.scores, (decltype(view.scores){{hit.points, {hit.popX, 285}}}));
        // The ball collects its hit points alone; the bonuses go to the total only.
        EXPECT_EQ(ball().accumulatedScore, hit.points);
        EXPECT_EQ(out.started.back(), hit.sound);
        // Each of them can be the 50th contact.
        EXPECT_EQ(view.labels.back(), (GameWatcher::Label{BonusType::Bounce50, 200, 300}));
        // For the multiplier peg this is 480 + 1500 + 1000 = 2980.
        EXPECT_EQ(gui.score, hit.points + 1500 + (hit.message == Message::MultiplierHit ? 1000 : 0));
        EXPECT_EQ(achievements().diploma8, 1);
    }
}

TEST_F(ScoringTest, ABallEarnsEachOfItsBonusesOnceAndNotBeforeItIsDue) {
    struct Case {
        Message message;
        double early;
        double due;
        GameWatcher::Label label;
        int amount;
        Vec2 bounceAt;
    };
    // The first count must not pay, the second must, and its repeat must not pay again. A bucket
    // edge pays at exactly 5, so 6 earns nothing even though it comes first.
    for (const Case& feat : std::vector<Case>{
             {Message::BallHitBucketEdge, 6, 5, {BonusType::Bounce5Barrels, 200, 200}, 2500, {200.5, 311}},
             {Message::BallHitTopWall, 2, 1, {BonusType::TopWall, 200, 360}, 500, {200.5, 289}},
             {Message::BallHitLeftWall, 0, 2, {BonusType::BothWalls, 200, 300}, 5000, {189.5, 300}},
             {Message::BallHitRightWall, 0, 1, {BonusType::BothWalls, 140, 300}, 5000, {211.5, 300}},
         }) {
        SCOPED_TRACE(messageName(feat.message));
        start();
        const bool isSideWall = feat.label.type == BonusType::BothWalls;
        for (const double count : {feat.early, feat.due, feat.due}) {
            // For the side walls the first value stays at 1 and only the second decides: with 0
            // there, one wall is still missing.
            send(feat.message, isSideWall ? 1 : count, count);
            EXPECT_EQ(score(), count == feat.early ? 0 : feat.amount);
        }
        EXPECT_EQ(view.labels, Labels{feat.label});
        // Bounces are shown all three times, 11 units from the ball's centre on the side of the
        // contact.
        EXPECT_EQ(view.pops, (decltype(view.pops)(3, {Pop::BounceEffect, feat.bounceAt})));
        EXPECT_EQ(achievements().diploma3, isSideWall ? 1 : 0);
    }
}

TEST_F(ScoringTest, TheTenthBumperInARowEarnsItsBonusAndAMissedFiftiethContactDoesNot) {
    start();
    for (const int run : {9, 10, 11}) {
        ball().consecutiveHits = run;
        ball().bumperPegHits = 1;
        // Jumps from 49 to 51: the bonus for 50 contacts needs the exact number and is not paid
        // late.
        ball().hits = run == 9 ? 49 : 51;
        send(Message::BumperPegHit, BALL);
        EXPECT_EQ(view.labels.size(), run == 9 ? 0U : 1U);
    }
    EXPECT_EQ(view.labels, (Labels{{BonusType::BounceBumper10, 200, 300}}));
    EXPECT_EQ(score(), 3 * 100 + 1000);
}

TEST_F(ScoringTest, ABucketPaysHalfOfTheBallsScoreAndCountsItsDiplomas) {
    start();
    // For a bucket the third value is the ball's score and the fourth the bucket's number. A ball
    // without hits earns the direct bonus of 1000, and half of a zero score shows no pop.
    send(Message::BallHitBucket, 0, 1000);
    EXPECT_EQ(view.labels, (Labels{{BonusType::DirectInBarrel, 200, 200}}));
    EXPECT_EQ(out.started, (AudioWatcher::Names{"hole_in_one1_mono", "land_in_barrel2"}));

    // Just misses each diploma: one peg too many, one bonus too few and a score of 50001, whose
    // half is cut to 25000. The next call moves all three over the line.
    ball() = {.hits = 1, .nrPegsDeleted = 21};
    ball().takeBonus(BonusType::TopWall);
    send(Message::BallHitBucket, 50001, 1004);
    EXPECT_EQ(achievements(), Achievements{});

    ball().nrPegsDeleted = 20;
    ball().takeBonus(BonusType::Bounce50);
    send(Message::BallHitBucket, 50002, 1005);
    EXPECT_EQ(achievements(), (Achievements{.diploma1 = 1, .diploma4 = 1, .diploma6 = 1}));
    // Number 1005 has no place of its own, so its points appear at (0, 0) but still count.
    EXPECT_EQ(view.scores, (decltype(view.scores){{25000, {670, 585}}, {25001, {0, 0}}}));
    EXPECT_EQ(score(), 1000 + 25000 + 25001);
}

TEST_F(ScoringTest, OnlyTheChiliBonusesRepeatWithinTheSweepThatEmptiesTheirGroup) {
    struct Case {
        Type type;
        BonusType bonus;
        int times;
        int amount;
    };
    // Two chilis have four halves. All are already flagged when the sweep reports the first, so
    // each report finds the group empty and pays: 4 x 1750 = 7000. The other groups pay once
    // however many reports follow.
    for (const Case& group : std::vector<Case>{{Type::Peg, BonusType::AllPegs, 1, 2000},
                                               {Type::BubblePeg, BonusType::RemoveAllBubbles, 1, 1500},
                                               {Type::CarrotTailPart, BonusType::AllCarrots, 1, 1250},
                                               {Type::Chili, BonusType::AllChilis, 4, 1750},
                                               {Type::MiniChili, BonusType::AllMiniChilis, 4, 1750}}) {
        start({{group.type, 200, 200}, {group.type, 200, 400}});
        board->clearLevel();
        board->tick();
        EXPECT_EQ(view.countLabels(group.bonus), group.times);
        EXPECT_EQ(score(), group.times * group.amount);
    }
    EXPECT_EQ(out.countStarted("carrotFinish"), 1);
}

TEST_F(ScoringTest, AGroupThatWasNeverThereOrThatGoesOutOfPlayEarnsNothing) {
    start({{Type::Peg, 200, 200}, {Type::CarrotPart, 200, 400}});
    send(Message::BubblePegDeleted);
    // The deletion is counted although the level has no bubble pegs; only the group bonus is
    // withheld.
    EXPECT_EQ(scoring->stats().objects, 1);

    playing = false;
    board->makeLitUpPeg();
    board->clearLevel();
    board->tick();
    // Out of play the statistics stand still, while the pops below are still shown.
    EXPECT_EQ(scoring->stats(), (Stats{.objects = 1, .multiplier = 1}));
    EXPECT_EQ(view.pops, (decltype(view.pops){
                             {Pop::SplitPeg, {200.5, 300}}, {Pop::SplitPeg, {200, 200}}, {Pop::Carrot, {200, 400}}}));
}

TEST_F(ScoringTest, ABoardOfBumpersAndMiniChilisIsClearFromTheStart) {
    start({{Type::BumperPeg, 200, 200}, {Type::MiniChili, 200, 400}});
    scoring->checkBoard();
    // A second check must not pay the 15000 again.
    scoring->checkBoard();
    EXPECT_EQ(view.labels, (Labels{{BonusType::AllDeleted, 377, 270}}));
    EXPECT_EQ(score(), 15000);
}

TEST_F(ScoringTest, ScoresWrapAsIntegersOf32Bits) {
    start();
    // Points are 20 x (hits + 4), so this count gives 2,147,483,640, the largest multiple of 20
    // that fits in an int.
    ball() = {.pegGroupHits = INT_MAX / 20 - 4, .accumulatedScore = INT_MAX};
    scoring->raiseMultiplier();
    send(Message::PegHit, BALL);
    // Doubled, that is 4,294,967,280, which is 16 short of 2 to the power of 32.
    EXPECT_EQ(score(), -16); // 2 x 2,147,483,640
    EXPECT_EQ(ball().accumulatedScore, INT_MAX - 16);

    // Each bucket pays 1,073,741,823. Three of them carry the total past INT_MAX, and it wraps to
    // about -1.07 billion.
    for (int bucket = 0; bucket < 3; ++bucket) {
        send(Message::BallHitBucket, INT_MAX, 1000);
    }
    EXPECT_LT(score(), -1000000000);
}

} // namespace
} // namespace quorvale
