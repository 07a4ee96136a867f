/*
 * Pins down the exact results of the bit buffer, Base64, number conversion, signals and stack
 * trace trimming, edge cases above all. Each test stands alone. Where a failed assertion is part
 * of the behaviour, an Assertions object collects its message.
 */
#include "support/Assertions.h"
#include "util/Base64.h"
#include "util/BitBuffer.h"
#include "util/NumberText.h"
#include "util/Signal.h"

#include <gtest/gtest.h>

#include <cmath>

namespace quorvale {
namespace {

ByteArray bytesOf(std::string_view text) {
    return {text.begin(), text.end()};
}

TEST(BitBuffer, PacksLeastSignificantBitFirst) {
    BitBuffer buffer;
    buffer.writeBits(0b101, 3);
    buffer.writeBits(377, 10);
    ByteArray bytes;
    buffer.copyToByteArray(bytes);
    // 377 starts at bit 3, so the whole is 5 + 377 * 8 = 3021, or 0x0BCD, stored low byte first.
    // The 13 bits end at bit 5 of the second byte.
    EXPECT_EQ(bytes, (ByteArray{0xCD, 0x0B}));
    EXPECT_EQ(buffer.getBitOffset(), 5);
    EXPECT_EQ(buffer.toString(), "1100 1101 0000 1011\n");
    EXPECT_EQ(buffer.toRTLString(), "0000 1011 1100 1101\n");

    buffer.setPosition(0, 2);
    buffer.writeBits(0b10, 2);
    // Writing in the middle replaces bits 2 and 3 and keeps their neighbours: 0xCD becomes 0xC9.
    EXPECT_EQ(buffer.toString(), "1100 1001 0000 1011\n");
}

TEST(BitBuffer, ReadsBackEveryWidthAtAnOddPosition) {
    BitBuffer buffer;
    buffer.writeBoolean(true);
    buffer.writeBits(-2, 6);
    buffer.writeInt(-123456789);
    buffer.writeShort(-1);
    buffer.writeDouble(-0.1);
    buffer.setPosition(0);
    EXPECT_TRUE(buffer.readBoolean());
    // Bits come back without a sign: the low six bits of -2 are 111110, which is 62. The short
    // below likewise gives 65535.
    EXPECT_EQ(buffer.readBits(6), 62);
    BitBuffer copy;
    buffer.readBytes(copy, 4);
    copy.setPosition(0);
    EXPECT_EQ(copy.readInt(), -123456789);
    EXPECT_EQ(buffer.readShort(), 65535);
    EXPECT_EQ(buffer.readDouble(), -0.1);
    EXPECT_FALSE(buffer.isOverrun());
    // One spare bit is left after 119 written ones, too few for an integer, so the read gives 0
    // and sets the overrun flag.
    EXPECT_EQ(buffer.readInt(), 0);
    EXPECT_TRUE(buffer.isOverrun());
}

TEST(Base64, AgreesWithTheStandardBothWays) {
    const std::pair<const char*, const char*> cases[] = {
        {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foobar", "Zm9vYmFy"}, {"\xfb\xff\xbf", "+/+/"}};
    for (const auto& [plain, encoded] : cases) {
        EXPECT_EQ(Base64::encode(bytesOf(plain)), encoded);
        EXPECT_EQ(Base64::decode(encoded), bytesOf(plain));
        EXPECT_TRUE(Base64::isWellFormed(encoded));
    }
    // The end is exclusive: bytes 1 to 3 are "foo".
    EXPECT_EQ(Base64::encode(bytesOf("xfoox"), 1, 4), "Zm9v");
}

TEST(Base64, DecodesAnythingAndSurvivesABadRange) {
    Assertions assertions;
    // A foreign letter keeps its place and counts as A, which stands for 0.
    EXPECT_EQ(Base64::decode("Z 9v"), Base64::decode("ZA9v"));
    EXPECT_TRUE(Base64::decode("====").empty());
    EXPECT_TRUE(assertions.take().empty());
    // In turn: a foreign letter, a length that is no multiple of four, too much padding, and
    // padding before the end.
    for (const char* text : {"Z 9v", "Zm9", "Z===", "Zg==Zg=="}) {
        EXPECT_FALSE(Base64::isWellFormed(text)) << text;
    }
    EXPECT_EQ(Base64::encode({}), "");
    // Encoding nothing gives an empty text but still raises two assertions. Taking them here
    // leaves the next check with its own message alone.
    EXPECT_EQ(assertions.take().size(), 2U);
    EXPECT_EQ(Base64::encode({1}, 0, 9), "");
    EXPECT_EQ(assertions.take(), Assertions::Messages{"Argument 'end' must be in range."});
}

TEST(NumberText, ReadsTheNumberAtTheFront) {
    // Reading stops at the first letter that does not fit, and no digits means no number. Large
    // values wrap at 32 bits: 4294967297 is 2^32 + 1 and gives 1.
    const std::pair<const char*, std::optional<int>> integers[] = {
        {" \t123abc", 123}, {"-0x1F", -31}, {"+007", 7}, {"4294967297", 1}, {"abc", {}}, {"-", {}}, {"0x", {}}};
    for (const auto& [text, number] : integers) {
        EXPECT_EQ(readLeadingInteger(text), number) << text;
    }
    EXPECT_EQ(readLeadingReal(" -.5e1e2"), -5);
    // An exponent without digits is left out, as if the text ended at the 3.
    EXPECT_EQ(readLeadingReal("3ex"), 3);
    EXPECT_TRUE(std::isnan(readLeadingReal("inf")));
}

TEST(NumberText, WritesTheShortestForm) {
    const std::pair<double, const char*> cases[] = {
        {0, "0"},           {1500, "1500"},  {-3.25, "-3.25"},  {0.1 + 0.2, "0.30000000000000004"},
        {1e-6, "0.000001"}, {1e21, "1e+21"}, {4.5e-8, "4.5e-8"}};
    for (const auto& [number, text] : cases) {
        EXPECT_EQ(toText(number), text);
    }
}

TEST(Signal, LetsListenersComeAndGoWhileItIsRaised) {
    Signal<> signal;
    std::string heard;
    Subscription first;
    Subscription second;
    Subscription late;
    first = signal.subscribe([&] {
        // The listener drops its own subscription and then goes on using its captures, so the
        // signal must keep it alive until the call returns. The second is dropped before its turn,
        // and the late one waits for the next emit().
        first.reset();
        second.reset();
        late = signal.subscribe([&] { heard += "late "; });
        heard += "first ";
    });
    second = signal.subscribe([&] { heard += "second "; });
    signal.emit();
    signal.emit();
    EXPECT_EQ(heard, "first late ");
}

TEST(Debug, DropsTheFirstTwoLinesOfALongerTrace) {
    EXPECT_EQ(Debug::formatStackTrace("a\nb\nc\nd"), "c\nd");
    // A line break at the end does not count as a third line, so these come back whole.
    for (const char* trace : {"", "a\n", "a\nb", "a\nb\n"}) {
        EXPECT_EQ(Debug::formatStackTrace(trace), trace);
    }
}

} // namespace
} // namespace quorvale
