/*
 * Feeds pointer events and ticks to the button and the sight, and tick counts to the GUI, then
 * compares the resulting states. The fixture passes the button's message on to the audio, so a
 * flip is seen in the music's real switch and not just in the button's looks.
 */
#include "GameFixture.h"
#include "game/rules/Toggles.h"

namespace quorvale {
namespace {

using State = MyButton::State;

struct ControlsTest : GameFixture, IReceiver {
    void messageReceiver(Message message, const MessageData& data) override { switchAudio(audio, message, data); }
};

TEST_F(ControlsTest, AButtonFlipsOnlyForAPressAndAReleaseThatAreBothInside) {
    struct Step {
        int x;
        int y;
        char event;
        State state;
        bool isOn;
    };
    MyButton button = makeToggle(Toggle::Music, *this);
    int index = 0;
    // The steps build on one another. The button covers x 8 to 30 and y 0 to 18, edges included. A
    // press outside followed by a release inside does nothing, nor does the reverse. When both
    // arrive in one tick, the press counts and the release does not: the button stays down, even
    // with the pointer outside, until a later release.
    for (const Step& step : std::vector<Step>{
             {7, 0, 'p', State::Normal, true},
             {8, 0, ' ', State::Over, true},
             {8, 0, 'r', State::Over, true},
             {30, 18, 'p', State::Down, true},
             {31, 18, 'r', State::Normal, true},
             {20, 9, 'b', State::Down, true}, // both in one tick
             {20, 19, ' ', State::Down, true},
             {20, 9, 'r', State::OverOff, false},
             {20, 19, ' ', State::NormalOff, false},
             {20, 9, 'p', State::DownOff, false},
             {20, -1, 'r', State::NormalOff, false},
             {20, 9, 'p', State::DownOff, false},
             {20, 9, 'r', State::Over, true},
         }) {
        button.setMouseState(step.x, step.y, step.event == 'p' || step.event == 'b',
                             step.event == 'r' || step.event == 'b');
        button.tick();
        EXPECT_EQ(button.getState(), step.state) << "step " << index;
        EXPECT_EQ(audio.music.isSoundOn(), step.isOn) << "step " << index;
        ++index;
    }
}

TEST_F(ControlsTest, TheSightsPowerSwingsWhileItMayAndItsAngleIsClamped) {
    Input input;
    Sight sight(input, audio.sounds, {377, 17});
    const auto powerAfter = [&](int ticks, bool enabled) {
        sight.adjustableStrength(enabled);
        for (int tick = 0; tick < ticks; ++tick) {
            sight.tick();
        }
        return sight.getPower();
    };
    // The press is not reset, so it holds for all the ticks below.
    input.setMousePressed(0, 0);
    EXPECT_EQ(powerAfter(50, true), 25);
    EXPECT_EQ(powerAfter(7, false), 25);
    EXPECT_EQ(powerAfter(1, true), 24.5);
    // Power moves 0.5 a tick between 0 and 25. From 24.5 it takes 49 ticks to reach 0, and the
    // fiftieth is on the way up again.
    EXPECT_EQ(powerAfter(50, true), 0.5);

    // Angles are in radians, whatever degrees() suggests: 0 is straight down and left is positive.
    // The point (477, 117) is 100 right and 100 down, giving -pi / 4. Targets above or on the
    // launch point end at the limit of 1.45.
    for (const auto& [x, y, angle] :
         {std::tuple{100, 0, 1.45}, {377, 17, -1.45}, {377, 300, 0.0}, {477, 117, -0.7854}}) {
        input.setMousePos(x, y);
        sight.tick();
        EXPECT_NEAR(sight.degrees(), angle, 1e-4);
    }
    sight.reset();
    EXPECT_EQ(sight.degrees(), 0);
}

TEST(GUI, SplitsTheClockAndWarnsForItsLastTenSeconds) {
    GUI gui;
    // Sixty ticks make a second and part seconds are dropped, so 14399 reads 3:59. The warning
    // starts at 600 exactly, and time below zero reads 0:00.
    for (const auto& [ticks, minutes, seconds, warning] : {std::tuple{14400, 4, 0, false},
                                                           {14399, 3, 59, false},
                                                           {601, 0, 10, false},
                                                           {600, 0, 10, true},
                                                           {-3700, 0, 0, true}}) {
        gui.setTimeLeft(ticks);
        EXPECT_EQ(std::tuple(gui.minutesLeft, gui.secondsLeft, gui.timeWarning), std::tuple(minutes, seconds, warning));
    }
}

} // namespace
} // namespace quorvale
