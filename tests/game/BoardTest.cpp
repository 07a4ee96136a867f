/*
 * Drives a real board tick by tick and checks the messages it sends and the state its objects are
 * left in. The fixture is the board's receiver: it stores each message with the current tick and
 * can run a callback at that moment, in the middle of the board's own work. The watching view
 * keeps hold of the objects it was shown, so tests can inspect them after the board has dropped
 * them.
 */
#include "GameFixture.h"

#include <climits>
#include <functional>

namespace quorvale {
namespace {

using Type = MapObjectType;

struct BoardTest : GameFixture, IReceiver {
    void messageReceiver(Message message, const MessageData& data) override {
        heard.push_back({message, data, ticks});
        // Runs inside the board's call, so a callback that changes the board does so before the
        // current sweep has finished.
        if (onMessage) {
            onMessage(message);
        }
    }

    void build(std::vector<MapObject> objects) {
        board.emplace(view.board, *this, levelsOf(std::move(objects)));
        board->initLevel();
    }

    void run(int count) {
        for (int tick = 0; tick < count; ++tick) {
            // Counted before the tick, so messages from the first tick carry 1 and those sent
            // while building carry 0.
            ++ticks;
            board->tick();
        }
    }

    // A ball that falls on to whatever has its upper edge at this point, within the next tick.
    Ball& dropOn(Vec2 top) { return board->createSplitBall(top - Vec2{0, 11.1}, {}); }

    struct Heard {
        Message message;
        MessageData data;
        int tick;
    };

    std::vector<Heard> all(Message message) const {
        std::vector<Heard> found;
        std::copy_if(heard.begin(), heard.end(), std::back_inserter(found),
                     [&](const Heard& one) { return one.message == message; });
        return found;
    }

    std::vector<double> value4s(Message message) const {
        std::vector<double> values;
        for (const Heard& one : all(message)) {
            values.push_back(one.data.value4);
        }
        return values;
    }

    std::optional<Board> board;
    std::vector<Heard> heard;
    std::function<void(Message)> onMessage;
    int ticks = 0;
};

TEST_F(BoardTest, ReadsPositionsAndSpeedsAsWholeNumbersAndSkipsUnknownTypes) {
    // The last number is a speed: 0.9 is cut to 0, so the peg has not moved after 30 ticks. Its
    // position is cut as well, from 100.9 to 100.
    build({{Type::Peg, 100.9, 200.9, 0, 50, 0, 0.9}, {Type{10}, 300, 300}, {Type::CarrotPart, 400, 300, -44}});
    run(30);
    EXPECT_EQ(view.board.objects.size(), 2U);
    EXPECT_EQ(view.board.latest(ObjectKind::Peg).pos(), (Vec2{100, 200}));
    EXPECT_EQ(view.board.latest<CarrotPart>(ObjectKind::CarrotPart).rotationType(), -1);
}

TEST_F(BoardTest, EachLevelHasTheNextSeedAndTheOneThatComesTo0TakesTheClock) {
    // The spread of a split ball depends on the level's random numbers, so its velocity serves as
    // a fingerprint of the seed.
    const auto firstSplitOf = [&](int seed, int level) {
        Board other(view.board, *this, levelsOf({}, seed));
        for (int built = 0; built < level; ++built) {
            other.initLevel();
        }
        return other.createSplitBall({}, {100, 0}).getPhysicObject()->getInfo().velocity;
    };
    clock.advance(77);
    // Seed -1 makes the second level's seed 0, which is replaced by the clock's 77.
    EXPECT_EQ(firstSplitOf(-1, 2), firstSplitOf(77, 1));
    // The step after INT_MAX wraps to INT_MIN.
    EXPECT_EQ(firstSplitOf(INT_MAX, 2), firstSplitOf(INT_MIN, 1));
    EXPECT_NE(firstSplitOf(77, 2), firstSplitOf(77, 1));
}

TEST_F(BoardTest, AShotAtTheLaunchPointGoesStraightDown) {
    build({});
    // The target is the launch point itself, so there is no direction to normalise; the shot must
    // still get a finite velocity.
    EXPECT_EQ(board->createBall(377, 17, 0).getPhysicObject()->getInfo().velocity, (Vec2{0, 200}));
}

TEST_F(BoardTest, ABallWithoutAFinitePositionLeavesAtOnce) {
    build({});
    // Ordered comparisons with NaN are false, so a plain check against the board's edges would not
    // catch this ball.
    board->createSplitBall({300, 300}, {NOT_A_NUMBER, 0});
    run(1);
    EXPECT_EQ(board->getNrBallsOnBoard(), 0);
}

TEST_F(BoardTest, ACarrotPieceReportsItsFirstHitOnlyAndGoesInTheFortiethTick) {
    build({{Type::CarrotPartStraight, 300, 300}});
    dropOn({300, 293});
    run(45);
    // More than one contact is needed here, or the single CarrotPartHit below would prove nothing.
    ASSERT_GT(all(Message::BallOtherHit).size(), 1U);
    ASSERT_EQ(all(Message::CarrotPartHit).size(), 1U);
    ASSERT_EQ(all(Message::CarrotPartDeleted).size(), 1U);
    // The tick of the hit counts as the first of the forty, hence a difference of 39.
    EXPECT_EQ(all(Message::CarrotPartDeleted)[0].tick - all(Message::CarrotPartHit)[0].tick, 39);
    EXPECT_TRUE(view.board.latest<CarrotPart>(ObjectKind::CarrotPartStraight).startViewHit);
}

TEST_F(BoardTest, AChiliHalfStaysSolidForTheStepOfItsSecondHitAndTakesTheMiddleWithIt) {
    build({{Type::Chili, 400, 300}});
    const auto& middle = view.board.latest<ChiliPart>(ObjectKind::ChiliMiddle);
    for (const double x : {280.0, 320.0, 360.0}) {
        // Follows the sloping upper edge of the left half, which rises 6 over a width of 106: at x
        // = 320 the edge is at about 293.9. All three balls therefore touch it in the same tick.
        dropOn({x, 297 - (x - 265) * 6 / 106});
    }
    run(1);
    // The fourth value is 1 for the hit that finishes the half. The third ball still meets a solid
    // body but reports 0, so the half is deleted once.
    EXPECT_EQ(value4s(Message::ChiliLeftHit), (std::vector<double>{0, 1, 0}));
    ASSERT_EQ(all(Message::ChiliLeftDeleted).size(), 1U);
    EXPECT_EQ(all(Message::ChiliLeftDeleted)[0].data.pos(), (Vec2{262, 285}));
    EXPECT_TRUE(middle.startViewHit && middle.removeFlag());
    EXPECT_EQ(board->count(ObjectGroup::ChiliParts), 1);
}

TEST_F(BoardTest, ABubblePegCountsAFourthHitInTheStepOfItsThird) {
    build({{Type::BubblePeg, 300, 300}});
    for (const Vec2 side : {Vec2{19, 0}, Vec2{-19, 0}, Vec2{0, 19}, Vec2{0, -19}}) {
        board->createSplitBall(Vec2{300, 300} + side, {});
    }
    run(1);
    // Three hits use the peg up, yet the fourth ball touches it before it is taken out. The count
    // runs on to 4 while the colour stays at 2 and the deletion is sent once.
    EXPECT_EQ(value4s(Message::BubblePegHit), (std::vector<double>{1, 2, 3, 4}));
    EXPECT_EQ(all(Message::BubblePegDeleted).size(), 1U);
    EXPECT_EQ(view.board.latest<BubblePeg>(ObjectKind::BubblePeg).color(), 2);
}

TEST_F(BoardTest, AReplacementRunsOnAlongThePathAndTheOldPegLeavesInSilence) {
    build({{Type::Peg, 100, 200, 0, 120, 0, 1}, {Type::SplitPeg, 100, 300, 0, 120, 0, 1}});
    run(80);
    // The split peg shares the path at another height and is not replaced, so it shows where an
    // undisturbed peg would be.
    EXPECT_EQ(board->makeLitUpPeg(), toInt32(view.board.latest(ObjectKind::SplitPeg).pos().x));
    run(10);
    board->makeAllLitUpToMultipliers();
    run(50);
    EXPECT_EQ(view.board.latest(ObjectKind::MultiplierPeg).pos().x, view.board.latest(ObjectKind::SplitPeg).pos().x);
    EXPECT_TRUE(heard.empty());
    // Zero means that no place was found: a peg that was replaced, and not hit, does not leave a
    // vacant place behind.
    EXPECT_EQ(board->makeLitUpPeg(), 0);
}

TEST_F(BoardTest, WithNoPlainPegLeftALitUpPegTakesTheLatestPlaceThatWasVacatedInThisLevel) {
    build({{Type::Peg, 100, 200}, {Type::Peg, 200, 200}, {Type::Peg, 300, 200}});
    for (const double x : {300.0, 100.0, 200.0}) {
        dropOn({x, 191});
        run(2);
    }
    // Places come back last in, first out: 200 was vacated last, then 100.
    EXPECT_EQ(board->makeLitUpPeg(), 200);
    EXPECT_EQ(board->makeLitUpPeg(), 100);

    // Three objects again, so the vector keeps its storage and the map built over it now reads
    // bumpers. The place at 300 is still unused, but a new level forgets it.
    mapObjects.assign(3, {Type::BumperPeg});
    board->initLevel();
    EXPECT_EQ(board->makeLitUpPeg(), 0);
}

TEST_F(BoardTest, APegThatIsReplacedBehindTheSweepLeavesATickLater) {
    build({{Type::Peg, 100, 200}, {Type::SplitPeg, 300, 200}});
    onMessage = [&](Message message) {
        if (message == Message::SplitPegDeleted) {
            // The sweep has already gone past the plain peg when this replaces it, so its body
            // stays in the world until the next tick, although the group count drops at once.
            board->makeMultiplierPeg();
        }
    };
    dropOn({300, 191});
    run(1);
    const BoardObject& old = view.board.latest(ObjectKind::Peg);
    EXPECT_NE(old.getPhysicObject(), nullptr);
    EXPECT_EQ(board->count(ObjectGroup::Pegs), 0);
    run(1);
    EXPECT_EQ(old.getPhysicObject(), nullptr);
    EXPECT_EQ(board->count(ObjectGroup::Removables), 1);
}

TEST_F(BoardTest, AClearedLevelSaysGoodbyeOnceThoughTheSweepDropsAChilisOwnerFirst) {
    NullBoardView unwatched;
    board.emplace(unwatched, *this, levelsOf({{Type::Chili, 400, 300}, {Type::MiniChili, 400, 400}}));
    board->initLevel();
    board->clearLevel();
    // The second tick would show any half that reports twice. The middles send nothing of their
    // own.
    run(2);

    std::vector<std::string_view> names;
    for (const Heard& one : heard) {
        names.push_back(messageName(one.message));
    }
    EXPECT_EQ(names, (std::vector<std::string_view>{"mini_chili_right_deleted", "mini_chili_left_deleted",
                                                    "chili_right_deleted", "chili_left_deleted"}));
}

TEST_F(BoardTest, AViewCanReadItsObjectAfterTheBoardHasGone) {
    build({{Type::Chili, 400, 300}, {Type::Peg, 100, 200}});
    dropOn({100, 191});
    run(1);
    board.reset();
    EXPECT_TRUE(view.board.latest(ObjectKind::Peg).removeFlag());
    EXPECT_EQ(view.board.latest(ObjectKind::ChiliRight).pos(), (Vec2{393, 285}));
}

TEST_F(BoardTest, LightingABucketFallsBackOnTheFirstGreyOneAndAlwaysCostsItsTries) {
    PegPhysics world;
    BucketHandler buckets(*this, world);
    for (std::uint32_t seed = 1; seed <= 30; ++seed) {
        MtRandom levelRandom(seed);
        buckets.makeReady();
        for (std::size_t lit = 0; lit < BucketHandler::NR_BUCKETS; ++lit) {
            // Checked before each call, so every call has to light exactly one bucket; a call that
            // lit none would fail the check after the loop.
            ASSERT_FALSE(buckets.allBucketsColored());
            buckets.litUpBucket(levelRandom);
        }
        ASSERT_TRUE(buckets.allBucketsColored()) << "seed " << seed;
    }

    MtRandom used(1);
    MtRandom reference(1);
    buckets.litUpBucket(used);
    // Lighting takes ten draws even when an early one succeeds. The random stream then stays in
    // the same place whatever the buckets look like, and later draws of a level do not shift.
    for (int draw = 0; draw < 10; ++draw) {
        reference.nextDouble();
    }
    EXPECT_EQ(used.nextDouble(), reference.nextDouble());
    EXPECT_TRUE(all(Message::BucketNotLit).empty());
}

} // namespace
} // namespace quorvale
