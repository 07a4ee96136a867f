/*
 * Checks coordinate and timing arithmetic on made-up numbers, with no window and no real waiting.
 * The viewport test maps one pointer position through three scale modes. The two timing tests feed
 * jittered times to the pacer and the clock, turn the times into tick numbers and compare those
 * with the frames that were run.
 */
#include "backends/common/FrameClock.h"
#include "backends/common/FramePacer.h"
#include "backends/common/Viewport.h"

#include <gtest/gtest.h>

namespace quorvale {
namespace {

TEST(Viewport, MapsTheWindowBackToGamePixelsInEachMode) {
    // The 100 x 100 game sits in a 400 x 200 window. ExactFit divides by 4 and 2, giving (25, 30).
    // ShowAll scales by 2 and leaves margins of 100 at the sides, so x = 100 is the game's left
    // edge. NoScale centres the game at (150, 50), hence (-50, 10).
    const std::pair<ScaleMode, PointerPosition> cases[] = {
        {ScaleMode::ExactFit, {25, 30}}, {ScaleMode::ShowAll, {0, 30}}, {ScaleMode::NoScale, {-50, 10}}};
    for (const auto& [mode, expected] : cases) {
        const PointerPosition inGame = Viewport(mode, {100, 100}, {400, 200}).toGame(100, 60);
        EXPECT_EQ(inGame.x, expected.x);
        EXPECT_EQ(inGame.y, expected.y);
    }
}

TEST(FramePacer, GivesEveryFrameOneTickDespiteJitterAndSkipsWhatItMissed) {
    FramePacer pacer;
    pacer.setFrameRate(60);
    double now = 0;
    const auto tickOfNextFrame = [&](double lateness) {
        now += pacer.getTimeToNextFrame(now) + lateness;
        pacer.beginFrame(now);
        return static_cast<int>(std::floor(now) * 0.06);
    };
    for (int frame = 0; frame < 600; ++frame) {
        ASSERT_EQ(tickOfNextFrame(frame % 7), frame);
    }
    // A delay of 1000 ms is worth 60 ticks, so frame 600 lands on tick 660; the missed ticks are
    // not made up.
    EXPECT_EQ(tickOfNextFrame(1000), 660);
    EXPECT_EQ(tickOfNextFrame(0), 661);
}

TEST(FrameClock, GivesEveryFrameOneTickAtAnyRefreshRateAndKeepsToRealTime) {
    const struct {
        double refreshRate;
        int frameRate;
        int doubledFrames; // a display that is a little slow cannot show every tick
    } cases[] = {{60, 60, 0}, {60, 30, 0}, {59.94, 60, 3}, {60.05, 60, 0}, {75, 60, 0}, {120, 60, 0}, {144, 30, 0}};
    for (const auto& [refreshRate, frameRate, doubledFrames] : cases) {
        SCOPED_TRACE(testing::Message() << frameRate << " frames a second at " << refreshRate << " Hz");
        FrameClock clock;
        clock.setFrameRate(frameRate);
        int tick = 0;
        int frames = 0;
        for (int refresh = 1; refresh <= 60 * refreshRate; ++refresh) {
            if (clock.beginFrame(refresh * 1000 / refreshRate + refresh % 3)) {
                const auto due = static_cast<int>(clock.getMilliseconds() * frameRate / 1000);
                // A frame that falls within the tick already shown would fail here.
                ASSERT_GT(due, tick);
                tick = due;
                ++frames;
            }
        }
        EXPECT_NEAR(tick, 60 * frameRate, 1);
        // At 59.94 Hz a minute has 3596 refreshes for 3600 ticks, so some frames must cover two.
        EXPECT_EQ(tick - frames, doubledFrames);

        ASSERT_TRUE(clock.beginFrame(300'000));
        EXPECT_NEAR(clock.getMilliseconds(), 300'000, 1000.0 / frameRate);
    }
}

} // namespace
} // namespace quorvale
