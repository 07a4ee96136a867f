/*
 * Checks the path from a queued draw request to the pixels of the buffer's picture. Render objects
 * put requests in the buffer's queue, and flushing the buffer draws them by depth, empties the
 * queue and makes the picture available to the stage. Sequences of digits go through the same
 * queue, so their layout is read from it before the flush.
 */
#include "bitmap_classes/BitmapNumber.h"
#include "render/Stage.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <sstream>

namespace quorvale {
namespace {

constexpr Pixel RED = 0xff0000ff;
constexpr Pixel GREEN = 0xff00ff00;

class BitmapRenderTest : public testing::Test {
protected:
    BitmapRenderObject dot(Pixel colour) { return {buffer, std::make_shared<Bitmap>(1, 1, colour)}; }
    Pixel shownAt(int x, int y) const { return buffer.getPicture().getPixel(x, y); }

    Stage stage{4, 4};
    BitmapRender buffer{4, 4, stage};
};

// Each dot's only owner is gone before the flush, as a swept view is.
TEST_F(BitmapRenderTest, DrawsByDepthAndThenInTheOrderOfQueueingHoweverManyThereAre) {
    dot(RED).render(1, 0, 2);
    // Queued after the red dot but at a smaller depth, so it must end up beneath it.
    dot(GREEN).render(1, 0, 1.9);
    for (Pixel shade = 0; shade <= 3000; ++shade) {
        dot(BLACK | shade).render(0, 0, shade % 3);
    }
    buffer.render();

    EXPECT_EQ(shownAt(1, 0), RED);
    // Depth is shade % 3, so the top layer is depth 2, and the last shade queued there is 2999;
    // 3000 falls back to depth 0.
    EXPECT_EQ(shownAt(0, 0), BLACK | 2999);
    EXPECT_EQ(buffer.getDrawn().size(), 3003U);
}

TEST_F(BitmapRenderTest, AFlushDrawsEachRequestOnceOverTheLastPictureAndTellsTheStage) {
    // Composing first means that the result checked below answers for the flush and not for the
    // state the stage was created in.
    stage.compose();
    dot(RED).render(0, 0, 9);
    dot(RED).render(1, 0);
    buffer.render();
    dot(GREEN).render(0, 0);
    EXPECT_EQ(stage.compose(), &buffer.getPicture());
    EXPECT_EQ(shownAt(0, 0), RED);

    buffer.render();
    // Depth does not carry over between flushes: the red drawn at depth 9 cannot hold off a later
    // green. The pixel at (1, 0) stays red because a flush does not wipe the picture.
    EXPECT_EQ(shownAt(0, 0), GREEN);
    EXPECT_EQ(shownAt(1, 0), RED);
    EXPECT_TRUE(buffer.getQueue().empty());
}

TEST_F(BitmapRenderTest, CentresInRealsAndDrawsAtTheNearestPixel) {
    dot(RED).renderMiddle(3.2, 1.9);
    // Half of the 1 x 1 bitmap comes off each coordinate, 3.2 - 0.5 = 2.7, and rounding waits
    // until drawing.
    EXPECT_DOUBLE_EQ(buffer.getQueue()[0].x, 2.7);
    EXPECT_DOUBLE_EQ(buffer.getQueue()[0].y, 1.4);
    buffer.render();
    EXPECT_EQ(shownAt(3, 1), RED);
}

TEST_F(BitmapRenderTest, NumbersQueueTheirGlyphsFromLeftToRight) {
    std::vector<SharedBitmap> glyphs;
    for (Pixel digit = 0; digit < 10; ++digit) {
        // Each glyph's single pixel holds its own digit, which lets the queue be read back as text
        // below.
        glyphs.push_back(std::make_shared<Bitmap>(1, 1, digit));
    }
    const BitmapRenderSequence digits(buffer, glyphs);

    const struct {
        decltype(&BitmapNumber::renderCenter) render;
        int value;
        int spacing;
        // The three functions share a signature, but renderCenter takes a glyph height here where
        // the others take the least number of digits.
        int leastDigitsOrHeight;
        std::string expected; // digit(x y depth)
    } cases[] = {
        {BitmapNumber::renderTopLeft, 7, 11, 2, "0(200 100 8.99) 7(211 100 8.98) "},
        {BitmapNumber::renderTopLeft, 105, 11, 2, "1(200 100 8.99) 0(211 100 8.98) 5(222 100 8.97) "},
        {BitmapNumber::renderTopLeft, 0, 11, 0, "0(200 100 8.99) "},
        {BitmapNumber::renderTopLeft, INT_MIN, 11, 0, "0(200 100 8.99) "},
        {BitmapNumber::renderTopLeftPlankZero, 12, 26, 8, "1(356 100 8.99) 2(382 100 8.98) "},
        {BitmapNumber::renderTopLeftPlankZero, 10, 26, 1, "1(200 100 8.99) 0(226 100 8.98) "},
        {BitmapNumber::renderCenter, 150, 19, 39, "1(172 81 9) 5(191 81 9) 0(210 81 9) "},
        {BitmapNumber::renderCenter, -35, 11, 16, "0(195 92 9) "},
    };
    // Depth drops by 0.01 per digit in the top-left forms. PlankZero leaves leading places empty
    // but keeps their room: 12 in 8 places starts at 200 + 6 x 26 = 356. Centring 150 at spacing
    // 19 starts at 200 - 57 / 2, which comes out as 172. Negative values are shown as 0.
    for (const auto& row : cases) {
        row.render(row.value, digits, 200, 100, row.spacing, row.leastDigitsOrHeight, 9);
        std::ostringstream queued;
        for (const BufferedData& request : buffer.getQueue()) {
            queued << request.image->getPixel(0, 0) << '(' << request.x << ' ' << request.y << ' ' << request.depth
                   << ") ";
        }
        EXPECT_EQ(queued.str(), row.expected);
        // Empties the queue, so that the next row reads its own glyphs alone.
        buffer.render();
    }
}

} // namespace
} // namespace quorvale
