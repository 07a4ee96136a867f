/*
 * Checks the way from bytes to drawn text: decoding UTF-8, laying out glyphs in a box, and drawing
 * them with an outline. The layout tests measure the ink of the placed glyphs, and the drawing
 * test reads the colours along one row of pixels. The style belongs to the fixture, and tests
 * change it before they lay out or draw.
 */
#include "embedded/font.h"
#include "render/TextField.h"
#include "render/TextLayout.h"
#include "render/Utf8.h"

#include <gtest/gtest.h>

#include <set>

namespace quorvale {
namespace {

class TextTest : public testing::Test {
protected:
    TextLayout layOut(std::string_view text) const { return layOutText(text, style, font); }

    // Joins the ink of the glyphs, after scaling each from the font's unit size to the layout's
    // size and moving it to its place on the baseline.
    Rect inkOf(std::string_view text) const {
        const TextLayout layout = layOut(text);
        Rect ink;
        for (const PlacedGlyph& placed : layout.glyphs) {
            ink = ink.joinedWith(transformed(
                placed.glyph.ink, {layout.size, 0, 0, layout.size, placed.x, static_cast<double>(placed.baseline)}));
        }
        return ink;
    }

    Font font{embedded::font()};
    // The box is given by its edges: it goes from -50 to 50 across and from 10 to 60 down.
    TextStyle style{.box = {-50, 10, 50, 60},
                    .size = 20,
                    .colour = 0xff0000,
                    .colourBelow = 0xff0000,
                    .outline = 0x0000ff,
                    .outlineWidth = 2};
};

TEST_F(TextTest, WrapsThenShrinksAndNeverLeavesItsBox) {
    const struct {
        std::string text;
        std::size_t lines; // 0 for many
        bool shrinks;
    } cases[] = {
        {"Play", 1, false},
        {"One\r\ntwo", 2, false},
        {"Objects removed", 2, false},
        {"TAMAMLANDI!!!!", 1, true},
        {"İÇ\nİÇ\nİÇ", 3, true},
        {std::string(1'000'000, 'W'), 0, true},
        {"\xff\xc3(\xf0\x9f", 1, false},
    };
    // A text wraps at spaces first. A single long word cannot, so it shrinks, as do three lines
    // that are too tall for the box. The last case is broken UTF-8, which must still give one
    // ordinary line.
    for (const auto& row : cases) {
        SCOPED_TRACE(row.text.substr(0, 20));
        const TextLayout layout = layOut(row.text);
        // Lines are counted by the different baselines on which glyphs stand.
        std::set<int> baselines;
        for (const PlacedGlyph& placed : layout.glyphs) {
            baselines.insert(placed.baseline);
        }
        EXPECT_TRUE(row.lines == 0 ? baselines.size() > 3 : baselines.size() == row.lines) << baselines.size();
        EXPECT_EQ(layout.size < style.size, row.shrinks);
        // Joining a rectangle with the box leaves the box as it is only if the rectangle lies
        // within it. The outline counts as part of the text.
        EXPECT_EQ(inkOf(row.text).grown(style.outlineWidth).joinedWith(style.box), style.box);
        // Nothing is compared here; a field merely has to cope with the same texts, the one of a
        // million letters included.
        TextField(style, font).setText(row.text);
    }
}

TEST_F(TextTest, AlignsAcrossAndDown) {
    for (const auto& [alignment, x, y] :
         {std::tuple{Alignment::Start, -46.0, 12.5}, {Alignment::Centre, -4.5, 27.5}, {Alignment::End, 37.0, 43.0}}) {
        style.align = style.verticalAlign = alignment;
        EXPECT_NEAR(inkOf("H").left, x, 1);
        EXPECT_NEAR(inkOf("H").top, y, 1);
    }
}

TEST_F(TextTest, AFieldShowsItsLatestTextInsideAnOutline) {
    const auto coloursAcross = [&](std::string_view text) {
        TextField field(style, font);
        // Set first and replaced at once, so that anything left over from the wide text would show
        // up in the colours.
        field.setText("WWWW");
        field.setText(text);
        Bitmap picture(100, 70);
        // The shift by 50 puts the box's left edge at 0, and row 35 below runs through its middle.
        field.draw(picture, Matrix::translation(50, 0));
        std::string colours;
        for (int x = 0; x < 100; ++x) {
            const Pixel pixel = picture.getPixel(x, 35);
            // A bitmap keeps red in the lowest byte, so the style's 0xff0000 appears as
            // 0xff0000ff. Blended edge pixels match neither colour and are skipped, and repeated
            // colours are written once: an "I" gives outline, fill, outline.
            const char colour = pixel == 0xff0000ff ? 'r' : pixel == 0xffff0000 ? 'b' : ' ';
            if (colour != ' ' && !colours.ends_with(colour)) {
                colours += colour;
            }
        }
        return colours;
    };
    EXPECT_EQ(coloursAcross("I"), "brb");
    EXPECT_EQ(coloursAcross("日"), "brbrb"); // the two sides of the box for a missing glyph
    EXPECT_EQ(coloursAcross(" "), "");
    style.size = 40;
    EXPECT_EQ(coloursAcross("0"), "brbrb"); // no dot in the middle
}

TEST(Utf8, DecodesWhatIsWellFormedAndReplacesTheRest) {
    // These characters take one, two, three and four bytes.
    EXPECT_TRUE(decodeUtf8("aş€😀") == U"aş€😀");
    // In turn: a stray continuation byte, an overlong form, a sequence cut short, a surrogate, a
    // value above U+10FFFF and a byte that never occurs in UTF-8. Each bad byte gives one
    // replacement, and the "z" after them must survive.
    for (const std::string_view bad : {"\x80", "\xc0\xaf", "\xe2\x82", "\xed\xa0\x80", "\xf4\x90\x80\x80", "\xff"}) {
        EXPECT_TRUE(decodeUtf8(std::string(bad) + "z") == std::u32string(bad.size(), REPLACEMENT_CHARACTER) + U"z");
    }
}

} // namespace
} // namespace quorvale
