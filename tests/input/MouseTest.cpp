/*
 * Sends scripted mouse events through a MouseReader and checks both the published state and the
 * record that the encoder writes. In the fixture, tick() notes what was seen live, and TearDown()
 * decodes the record and expects the same sequence again, so these tests check replay as well. The
 * two tests at the end do without the fixture: one has a reader without an encoder, the other
 * damaged records.
 */
#include "backends/headless/HeadlessBackend.h"
#include "input/MouseReader.h"
#include "input/MouseStateDecoder.h"
#include "support/Assertions.h"
#include "support/DescribeMouse.h"
#include "support/ErrorOf.h"
#include "util/Base64.h"

#include <gtest/gtest.h>

namespace quorvale {
namespace {

constexpr int MASK = 15;
constexpr const char* WORKED_RECORD = "AAAADwAAAAMAAAAAAAAABAAAAAgAAAAPAAAAM80rgxRlab7hAgAAAHypBAMAAAACg0gA";

// A game phase's capture. Whatever a test lets it see, the replay of its record must see and write too.
struct MouseTest : testing::Test {
    MouseTest() {
        // The encoder is attached before the start, so that the record covers the first tick.
        reader.addEncoder(encoder);
        reader.start();
    }

    std::string tick() {
        // The number of states seen so far is also the number of the next tick: 0, then 1, and so
        // on.
        reader.update(static_cast<int>(seen.size()));
        return seen.emplace_back(describeMouse(state));
    }

    std::string record() const { return Base64::encode(encoder.toByteArray()); }

    // Replays the record into a fresh state and encodes that state again. The second record must
    // equal the first.
    void TearDown() override {
        MutableMouseState replayed;
        MouseStateDecoder decoder(InputRecord::fromBase64(record()), replayed);
        MouseStateEncoder again;
        decoder.addEncoder(again);
        decoder.start();
        int tick = 0;
        for (const std::string& live : seen) {
            decoder.update(tick++);
            EXPECT_EQ(describeMouse(replayed), live);
        }
        // One tick past the end, position and buttons are gone, and the second encoder must not
        // add anything for it.
        decoder.update(tick);
        EXPECT_FALSE(replayed.hasPosition() || replayed.isPressed() || replayed.isReleased());
        EXPECT_EQ(Base64::encode(again.toByteArray()), record());
        EXPECT_EQ(assertions.take(), Assertions::Messages{});
    }

    Assertions assertions;
    ScriptedInput input;
    MutableMouseState state;
    MouseStateEncoder encoder;
    MouseReader reader{input, state, MASK, {.width = 754, .height = 640}};
    std::vector<std::string> seen;
};

TEST_F(MouseTest, WritesAKnownRecordByteForByte) {
    input.moveTo(377.2, 300.4);
    tick();
    input.moveTo(380, 298);
    tick();
    input.press();
    EXPECT_EQ(tick(), "380,298 press 380,298");
    input.moveTo(385, 290);
    input.release();
    EXPECT_EQ(tick(), "385,290 release 385,290");
    EXPECT_EQ(record(), WORKED_RECORD);
}

TEST_F(MouseTest, OnlyReleasesOutsideTheArea) {
    // A half rounds up, so -2.5 becomes -2. This first position is taken although it lies outside
    // 754 by 640.
    input.moveTo(-2.5, 700);
    EXPECT_EQ(tick(), "-2,700");
    input.moveTo(754.4, 640);
    EXPECT_EQ(tick(), "754,640");
    // Rounding comes before the check against the area: 754.4 became 754 and passed, while 754.5
    // becomes 755 and is ignored together with its press. The release further out still counts,
    // with its x of 5000 capped at 4095.
    input.moveTo(754.5, 100);
    input.press();
    EXPECT_EQ(tick(), "754,640");
    input.moveTo(5000, -5);
    input.release();
    EXPECT_EQ(tick(), "754,640 release 4095,-5");
}

TEST_F(MouseTest, SpendsThirteenBitsOnlyOnChangesOfSixtyFourAndMore) {
    // The changes are 63, -63, 64, -64 and four times 0, which cost 9, 9, 13, 13 and 4 times 1
    // bits. That makes 48 bits, exactly 6 bytes, so no padding blurs the count.
    for (const int x : {63, 0, 64, 0, 0, 0, 0, 0}) {
        input.moveTo(x, 0);
        tick();
    }
    EXPECT_EQ(InputRecord::fromBase64(record()).xData.getLength() * 8, 9 + 9 + 13 + 13 + 4);
}

TEST_F(MouseTest, KeepsTheReleaseOfAQuickTapForTheNextTick) {
    input.moveTo(10, 20);
    input.press();
    input.release();
    EXPECT_EQ(tick(), "10,20 press 10,20");
    EXPECT_EQ(tick(), "10,20 release 10,20");
    EXPECT_EQ(tick(), "10,20");

    // Not when the button is down again.
    input.release();
    input.press();
    EXPECT_EQ(tick(), "10,20 press 10,20");
    EXPECT_EQ(tick(), "10,20");
    // The button is still down from the press above, so these three events amount to one release,
    // and the press in the middle is dropped.
    input.release();
    input.press();
    input.release();
    EXPECT_EQ(tick(), "10,20 release 10,20");
    EXPECT_EQ(tick(), "10,20");
}

TEST_F(MouseTest, CapsAChangeThatDoesNotFitAndCatchesUp) {
    // A tick changes each axis by -1024 to 1023 at most. On the way from -1024,1023 to 700,100, x
    // needs 1724 and gets 1023, which gives -1, while the -923 for y fits. The remaining 701
    // follows a tick later without a new event.
    input.moveTo(-3000, 3000);
    EXPECT_EQ(tick(), "-1024,1023");
    input.moveTo(700, 100);
    EXPECT_EQ(tick(), "-1,100");
    EXPECT_EQ(tick(), "700,100");
}

TEST(MouseReader, PublishesATapWholeWithoutAnEncoderAndNothingOnceStopped) {
    Assertions assertions;
    ScriptedInput input;
    MutableMouseState state;
    MouseReader reader(input, state, MASK);
    reader.start();
    // A second start must not double anything: press and release still show up once each.
    reader.start();
    // Without an encoder 5000 is not capped, and the whole tap shows in one tick.
    input.moveTo(5000, 1);
    input.press();
    input.release();
    reader.update(0);
    EXPECT_EQ(describeMouse(state), "5000,1 press 5000,1 release 5000,1");
    reader.update(1);
    EXPECT_EQ(describeMouse(state), "5000,1");

    reader.stop();
    // The value is still returned, but the query leaves a message.
    EXPECT_EQ(state.getX(), 5000);
    EXPECT_EQ(assertions.take(), Assertions::Messages{"The X position is not allowed to be queried."});
}

TEST(InputRecord, SaysWhatIsWrongWithAMalformedOne) {
    // Overwrites bytes of the worked record by index and encodes it again. Each case below that
    // uses it differs from the valid record in one byte.
    const auto changed = [](std::initializer_list<std::pair<int, int>> edits) {
        ByteArray bytes = Base64::decode(WORKED_RECORD);
        for (const auto& [index, value] : edits) {
            bytes[index] = static_cast<std::uint8_t>(value);
        }
        return Base64::encode(bytes);
    };
    // Byte 4 is the top byte of the last tick: 0x80 sets its sign, and 0x7f makes it so large that
    // the x positions run out first.
    const std::pair<std::string, std::string> cases[] = {
        {"", "it is empty"},
        {"not base64!!", "it is not Base64"},
        {"AAAADwAAAAM=", "its header is too short"},
        {changed({{4, 0x80}}), "its last tick is negative"},
        {changed({{27, 52}}), "its sections are out of bounds"},
        {changed({{8, 0x80}}), "its sections are out of bounds"},
        {changed({{15, 9}}), "its sections are out of order"},
        {changed({{24, 0x80}}), "its sections are out of order"},
        {changed({{4, 0x7f}}), "its x positions end before its last tick"},
        {changed({{19, 7}}), "its y positions end before its last tick"},
        {changed({{23, 14}}), "its last press is cut off"},
        {changed({{23, 16}}), "its last press is cut off"},
        {changed({{27, 50}}), "its last release is cut off"},
    };
    for (const auto& row : cases) {
        EXPECT_EQ(errorOf([&] { InputRecord::fromBase64(row.first); }),
                  "The input record is malformed: " + row.second + ".");
    }
}

} // namespace
} // namespace quorvale
