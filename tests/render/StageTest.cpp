/*
 * Checks that a stage which redraws just the changed parts shows the same as one drawn from
 * scratch. After a change, compose() gives a picture; without one it gives null. When a single
 * opaque bitmap fills the stage, compose() hands out that bitmap itself.
 */
#include "render/Stage.h"

#include "render/Sprite.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>

namespace quorvale {
namespace {

TEST(Stage, DrawingOnlyWhatChangedGivesTheWholePictureAndNoChangeGivesNone) {
    Bitmap small(5, 3, 0x80402010);
    const Bitmap large(9, 9, 0xff00ff00);
    const Bitmap whole(40, 40, 0xffff0000);
    Stage stage(40, 40);
    DisplayObjectContainer group;
    Sprite still(large);
    Sprite mover(small);
    // On the heap, so that it can be destroyed while it is still on the stage.
    auto cover = std::make_unique<Sprite>(whole);
    stage.addChild(still);
    stage.addChild(group);

    // The order matters, as the changes build on each other: the group moves with the mover
    // already in it, and the cover is destroyed after it was shown. Adding "still" a second time
    // must change the picture too.
    const std::function<void()> changes[] = {
        [&] { group.addChild(mover); },
        [&] { mover.setX(7.5); },
        [&] { group.animate({.x = 9, .y = 4, .scaleX = 2.5, .scaleY = 3, .turn = 0.7}); },
        [&] {
            // The sprite shows this bitmap, but new pixels in it are noticed only through
            // invalidate().
            small.fill(0xff0000ff);
            mover.invalidate();
        },
        [&] { group.setOpacity(0.5); },
        [&] { mover.setVisible(false); },
        [&] { stage.addChild(*cover); },
        [&] { stage.addChild(still); },
        [&] { cover.reset(); },
    };
    for (const auto& change : changes) {
        SCOPED_TRACE(&change - changes);
        change();
        Bitmap expected(40, 40, BLACK);
        // Draws everything afresh, as the measure for what compose() updated in part.
        stage.draw(expected);
        const Bitmap* shown = stage.compose();
        ASSERT_NE(shown, nullptr);
        EXPECT_TRUE(std::ranges::equal(shown->getPixels(), expected.getPixels()));

        stage.advanceFrame();
        // Setting the value that is already there must not count as a change.
        mover.setX(mover.getPose().x);
        EXPECT_EQ(stage.compose(), nullptr);
    }
}

TEST(Stage, ShowsAnOpaqueBitmapOfItsOwnSizeWithoutCopyingIt) {
    const Bitmap frame(8, 8, BLACK);
    Stage stage(8, 8);
    DisplayObjectContainer view;
    DisplayObjectContainer empty;
    Sprite sprite(frame);
    stage.addChild(view);
    stage.addChild(empty);
    view.addChild(sprite);
    // Neither the container round the sprite nor the empty one on top may prevent the shortcut.
    EXPECT_EQ(stage.compose(), &frame);

    view.setY(1);
    // Moved down by one, the bitmap no longer covers the top row, so the stage needs a picture of
    // its own.
    EXPECT_NE(stage.compose(), &frame);
}

} // namespace
} // namespace quorvale
