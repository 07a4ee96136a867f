/*
 * Feeds scripted key events to a KeyboardReader and checks the state it publishes. Events gather
 * until update() turns them into the state of one tick, and after stop() the state may no longer
 * be queried.
 */
#include "backends/headless/HeadlessBackend.h"
#include "input/KeyboardReader.h"
#include "support/Assertions.h"

#include <gtest/gtest.h>

namespace quorvale {
namespace {

struct KeyboardTest : testing::Test {
    KeyboardTest() { reader.start(); }

    Assertions assertions;
    ScriptedInput input;
    MutableKeyboardState state;
    // Built from input and state, so it has to be declared after them.
    KeyboardReader reader{input, state, 7};
};

TEST_F(KeyboardTest, TakesTheFiftyFiveLegalKeysOnly) {
    for (int code = -5; code < 300; ++code) {
        input.keyDown.emit(code);
    }
    reader.update(0);
    const KeyFlags pressed = state.getPressed();
    EXPECT_EQ(std::count(pressed.begin(), pressed.end(), true), 55);
    EXPECT_TRUE(pressed[8] && pressed[40] && pressed[111] && pressed[123]);
    EXPECT_FALSE(state.isPressed('A') || state.isPressed(124) || state.isPressed(-1));
    EXPECT_TRUE(assertions.take().empty());
}

TEST_F(KeyboardTest, ShowsEventsForOneTickAndHeldKeysUntilStopped) {
    // Down and up within one tick set both flags and leave the key up. For LEFT, the second down
    // wipes out the release.
    input.keyDown.emit(Key::SPACE);
    input.keyUp.emit(Key::SPACE);
    input.keyDown.emit(Key::LEFT);
    input.keyUp.emit(Key::LEFT);
    input.keyDown.emit(Key::LEFT);
    reader.update(0);
    EXPECT_TRUE(state.isPressed(Key::SPACE) && state.isReleased(Key::SPACE) && !state.isDown(Key::SPACE));
    EXPECT_TRUE(state.isPressed(Key::LEFT) && !state.isReleased(Key::LEFT));
    reader.update(1);
    EXPECT_TRUE(!state.isPressed(Key::LEFT) && state.isDown(Key::LEFT));
    reader.stop();
    EXPECT_FALSE(state.isDown(Key::LEFT));
    // The one message comes from the query after stop().
    EXPECT_EQ(assertions.take(), Assertions::Messages{"Keys states are not allowed to be queried."});
}

} // namespace
} // namespace quorvale
