/*
 * Runs small scenes through PegPhysics and checks the order of reports as well as positions and
 * velocities. The fixture is the receiver of the objects that circle() describes: it turns each
 * report into a short text and can run one action in the middle of an update. Most scenes use a
 * ball that moves 10 pixels per update toward something 25 pixels away. With radii of 10 they
 * touch below 20, so the first update brings the contact.
 */
#include "pegphysics/PegPhysics.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>

namespace quorvale {
namespace {

// A step of a quarter of a second without gravity or damping keeps the arithmetic exact.
constexpr WorldSettings CALM{.timeStep = 0.25, .maxIterationSteps = 1, .gravity = 0, .damping = 1, .maxSpeed = 1e6};

using Reports = std::vector<std::string>;

struct PegPhysicsTest : testing::Test, IPegPhysicsReceiver {
    void pegPhysicsMessageReceiver(const PegPhysicsMessageData& report) override {
        const std::string what =
            report.target != nullptr ? " hit " + std::to_string(report.target->getCustomId()) : " left";
        reports.push_back(std::to_string(report.source.getCustomId()) + what);
        // The action is taken out before it runs, so it runs once, even if it causes further
        // reports itself.
        if (const auto action = std::exchange(onNextReport, nullptr)) {
            action();
        }
    }

    AnimatedCircleObjectDef circle(int id, Vec2 pos, Vec2 velocity = {}) {
        AnimatedCircleObjectDef def;
        def.customId = id;
        def.pos = pos;
        def.velocity = velocity;
        def.receiver = this;
        return def;
    }

    void addRemovablePeg(int id, Vec2 pos) {
        CircleObjectDef def = circle(id, pos);
        def.removable = true;
        world.createCircleObject(def);
    }

    std::shared_ptr<ICollisionObject> addMover(Vec2 pos, Vec2 path, double speed) {
        AnimatedCircleObjectDef def = circle(1, pos);
        def.animateVector = path;
        def.speedFactor = speed;
        return world.createAnimatedCircleObject(def);
    }

    PegPhysics world{CALM};
    Reports reports;
    std::function<void()> onNextReport;
};

TEST_F(PegPhysicsTest, ABallThatASweepMovesIntoALowerSlotMissesItsStep) {
    addRemovablePeg(1, {100, 100});
    world.createBallObject(circle(100, {100, 75}, {0, 40}));
    // This ball is last in the list. When the peg leaves during the first ball's step, the last
    // object takes the peg's slot, which the sweep has already passed, so it stays at 75 until the
    // next update.
    const auto last = world.createBallObject(circle(101, {300, 75}, {0, 40}));

    world.update();
    EXPECT_EQ(reports, (Reports{"100 hit 1", "1 hit 100", "1 left"}));
    EXPECT_EQ(last->getPos(), (Vec2{300, 75}));

    world.update();
    EXPECT_EQ(last->getPos(), (Vec2{300, 85}));
}

TEST_F(PegPhysicsTest, ABallMadeByAReceiverStepsInTheSameUpdate) {
    world.createCircleObject(circle(1, {100, 100}));
    world.createBallObject(circle(100, {100, 75}, {0, 40}));
    std::shared_ptr<ICollisionObject> split;
    // The new ball joins the end of the list while the sweep is still going, so it is reached as
    // well and moves from 75 to 85.
    onNextReport = [&] { split = world.createBallObject(circle(101, {300, 75}, {0, 40})); };

    world.update();
    EXPECT_EQ(split->getPos(), (Vec2{300, 85}));
}

TEST_F(PegPhysicsTest, OfTwoEquallyNearContactsTheEarlierInTheCellWins) {
    const auto first = world.createCircleObject(circle(1, {100, 130}));
    world.createCircleObject(circle(2, {90, 100}));
    world.createBallObject(circle(100, {100, 75}, {0, 40}));
    world.createCircleObject(circle(3, {110, 100}));
    // Without this removal circle 2 would come before circle 3 in the cell and win. Both are
    // equally far from the ball's path, 10 pixels to either side.
    first->remove(); // circle 3 takes its place

    world.update();
    EXPECT_EQ(reports, (Reports{"1 left", "100 hit 3", "3 hit 100"}));
}

TEST_F(PegPhysicsTest, AMovingCircleRestsOneStepAtTheEndOfItsPathAndTwoAtItsStart) {
    // A step covers 2 * 0.25 = half the path, which is 100 pixels.
    const auto mover = addMover({100, 100}, {200, 0}, 2);
    std::vector<double> xs;
    for (int step = 0; step < 7; ++step) {
        world.update();
        xs.push_back(mover->getPos().x);
    }
    EXPECT_EQ(xs, (std::vector<double>{200, 300, 200, 100, 100, 200, 300}));

    // Long after the grid has stopped following it, it is still met at the far end.
    for (int step = 0; step < 49; ++step) {
        world.update();
    }
    world.createBallObject(circle(100, {300, 75}, {0, 40}));
    world.update();
    EXPECT_EQ(reports, (Reports{"100 hit 1", "1 hit 100"}));
}

TEST_F(PegPhysicsTest, AMovingCircleThatHasNotSteppedYetPushesAsIfItCameFromTheOrigin) {
    const auto ball = world.createBallObject(circle(100, {100, 125}, {0, -40}));
    addMover({100, 100}, {50, 0}, 0);
    world.update();
    // A move from x = 0 to 100 within a quarter of a second counts as a speed of 400, of which the
    // ball receives 1.1 times. In the second update the circle has not moved, so the later ball
    // simply bounces back.
    EXPECT_NEAR(ball->getInfo().velocity.x, 1.1 * 400, 1e-9);
    EXPECT_NEAR(ball->getPos().x, 100 + 1.1 * 100, 1e-9);

    const auto later = world.createBallObject(circle(101, {100, 125}, {0, -40}));
    world.update();
    EXPECT_EQ(later->getInfo().velocity, (Vec2{0, 40}));
}

TEST_F(PegPhysicsTest, BallsTradeMomentumByTheirMasses) {
    CircleObjectDef heavy = circle(101, {100, 100});
    heavy.mass = 3;
    const auto struck = world.createBallObject(heavy);
    const auto light = world.createBallObject(circle(100, {75, 100}, {40, 0}));

    world.update();
    // With masses 1 and 3 an elastic hit turns 40 into (1 - 3) / 4 * 40 = -20 for the light ball
    // and 2 / 4 * 40 = 20 for the heavy one. The heavy ball was made first and had its step before
    // the hit, so its position is unchanged.
    EXPECT_NEAR(light->getInfo().velocity.x, -20, 1e-9);
    EXPECT_NEAR(struck->getInfo().velocity.x, 20, 1e-9);
    EXPECT_EQ(struck->getPos(), (Vec2{100, 100}));
}

TEST_F(PegPhysicsTest, ABallAtACirclesVeryCentreIsPushedOutDiagonally) {
    world.createCircleObject(circle(1, {100, 100}));
    const auto ball = world.createBallObject(circle(100, {100, 100}));
    world.update();
    // Equal centres give no direction to push in, so the diagonal is used: the two radii and a gap
    // of 0.1 make 20.1, split evenly over both axes.
    EXPECT_NEAR(ball->getPos().x, 100 + 20.1 / std::sqrt(2.0), 1e-9);
    EXPECT_EQ(ball->getPos().x, ball->getPos().y);
}

TEST_F(PegPhysicsTest, WithFurtherStepsABallUsesTheRestOfItsTimeUnlessItHasLeft) {
    WorldSettings settings = CALM;
    settings.maxIterationSteps = 10;
    PegPhysics patient(settings);
    patient.createComplexObject(ComplexObjectDef::box({0, 100}, 400, 50));
    const auto lasting = patient.createBallObject(circle(100, {100, 85}, {0, 48}));
    CircleObjectDef brittle = circle(101, {300, 85}, {0, 48});
    brittle.removable = true;
    // The returned handle is dropped, so the ball must survive its own removal until its step is
    // finished. Having left, it takes no further steps and reports no second hit.
    patient.createBallObject(brittle); // nobody else holds it

    patient.update();
    // 4.8 pixels down to the last free sample, 0.1 back, and 7.3 up in the time that those 4.7 left over.
    EXPECT_NEAR(lasting->getPos().y, 85 + 4.7 - 7.3, 1e-9);
    EXPECT_EQ(reports, (Reports{"100 hit -1", "101 hit -1", "101 left"}));
}

TEST_F(PegPhysicsTest, AHandleOutlivesItsWorld) {
    std::shared_ptr<ICollisionObject> handle;
    {
        PegPhysics shortLived;
        handle = shortLived.createBallObject(circle(100, {10, 20}));
    }
    // With the world gone, removal must do no harm, and the last position must still be readable.
    handle->remove();
    EXPECT_EQ(handle->getPos(), (Vec2{10, 20}));
}

} // namespace
} // namespace quorvale
