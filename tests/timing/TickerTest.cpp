/*
 * Checks how the ticker turns a timer's readings into numbered ticks and a fraction between them.
 * The fixture's ticker runs 10 ticks a second, at most 4 in one update, and its first update sets
 * the start of the time line and runs tick 0. The counter expects tick numbers from 0 without gaps
 * or repeats.
 */
#include "timing/Ticker.h"

#include "support/Assertions.h"

#include <gtest/gtest.h>

#include <climits>

namespace quorvale {
namespace {

struct ManualTimer : ITimer {
    double getTime() override { return time; }
    // Not 0, so the ticker has to measure from its first reading.
    double time = 500;
};

struct Counter : ITickable {
    bool isDone() override { return ticks >= doneAfter; }
    void tick(int tick) override { EXPECT_EQ(tick, ticks++); }
    int ticks = 0;
    int doneAfter = INT_MAX;
};

struct TickerTest : testing::Test {
    void updateAfter(double milliseconds) {
        timer.time += milliseconds;
        ticker.update();
    }

    ManualTimer timer;
    Counter counter;
    Ticker ticker{timer, counter, 10, 4};
};

TEST_F(TickerTest, RunsDueTicksUpToItsLimitAndDropsNoTime) {
    struct Frame {
        double after;
        int tick;
        double alpha;
    };
    // After 1125 ms tick 11 is due, but the limit stops at 5, then at 9. The last update catches
    // up and leaves 25 of 100 ms, an alpha of 0.25.
    for (const Frame frame : {Frame{0, 0, 0}, {75, 0, 0.75}, {50, 1, 0.25}, {1000, 5, 0}, {0, 9, 0}, {0, 11, 0.25}}) {
        updateAfter(frame.after);
        EXPECT_EQ(ticker.getTick(), frame.tick);
        EXPECT_NEAR(ticker.getAlpha(), frame.alpha, 1e-9);
    }
}

TEST_F(TickerTest, ContinuesItsTimeLineIntoTheNextPhase) {
    counter.doneAfter = 3;
    updateAfter(0);
    updateAfter(345);
    EXPECT_EQ(ticker.getTick(), 2);

    // The old phase's last tick was due at 200, so 145 ms of the new one have passed already.
    Counter next;
    ticker.reset(&next, 50, 100);
    ticker.update();
    // At 50 ticks a second a tick lasts 20 ms, and 145 / 20 = 7.25.
    EXPECT_EQ(ticker.getTick(), 7);
    EXPECT_NEAR(ticker.getAlpha(), 0.25, 1e-9);
}

TEST_F(TickerTest, RunsOneTickAheadAfterAPhaseWithoutTicks) {
    counter.doneAfter = 0;
    updateAfter(0);
    EXPECT_EQ(ticker.getAlpha(), -1);
    Counter next;
    ticker.reset(&next);
    updateAfter(0);
    updateAfter(0);
    // No time has passed, yet tick 1 has run; a ticker's usual start would still be at tick 0.
    EXPECT_EQ(ticker.getTick(), 1);
}

TEST_F(TickerTest, CallsItsHooksInOrderAroundEachTick) {
    struct Hook : ITickerHook {
        Hook(std::string& log, char name) : log(log), name(name) {}
        void preTick(int /*tick*/) override { log += name; }
        void postTick(int /*tick*/) override { log += static_cast<char>(std::toupper(name)); }
        std::string& log;
        char name;
    };
    std::string log;
    Hook a(log, 'a');
    Hook b(log, 'b');
    EXPECT_FALSE(ticker.removeHook(a));
    ticker.addHook(a);
    ticker.addHook(b);
    ticker.addHook(a);
    updateAfter(0);
    EXPECT_TRUE(ticker.removeHook(a));
    updateAfter(100);
    // A hook added twice is called twice. Removing it takes away one entry, the later one, since a
    // still comes before b.
    EXPECT_EQ(log, "abaABAabAB");
}

TEST_F(TickerTest, ReportsTimeThatRunsBackwards) {
    Assertions assertions;
    updateAfter(0);
    updateAfter(50);
    updateAfter(-60);
    // Times in the message count from the first reading: 490 - 500 = -10.
    EXPECT_EQ(assertions.take(), Assertions::Messages{"Time returned from timer (-10) is less than last time (50)."});
    EXPECT_EQ(ticker.getTick(), 0);
}

TEST(Timers, HoldStillWithinAFrameAndChangeSpeedWithoutAJump) {
    ManualTimer source;
    CachingTimer cached(source);
    ScalingTimer scaled(cached, 2);
    source.time += 10;
    EXPECT_EQ(scaled.getTime(), 500);
    cached.update();
    // The scale applies to the time since the start, 500 + 2 * 10. After the change it applies to
    // new time alone, 520 + 0.5 * 10 = 525.
    EXPECT_EQ(scaled.getTime(), 520);
    scaled.setScale(0.5);
    source.time += 10;
    cached.update();
    EXPECT_EQ(scaled.getTime(), 525);
}

} // namespace
} // namespace quorvale
