#include "backends/common/FramePacer.h"
#include "backends/common/Viewport.h"

#include <gtest/gtest.h>

namespace quorvale {
namespace {

TEST(Viewport, MapsTheWindowBackToGamePixelsInEachMode) {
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
    EXPECT_EQ(tickOfNextFrame(1000), 660);
    EXPECT_EQ(tickOfNextFrame(0), 661);
}

} // namespace
} // namespace quorvale
