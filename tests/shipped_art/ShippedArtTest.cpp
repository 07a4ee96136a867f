/*
 * Checks the art built into the program: each packed image must show something, the frames of an
 * animation must differ, and compose must give the same pixels as drawing the whole stage afresh.
 * Both tests build an ArtLibrary from the embedded pack and font.
 */
#include "embedded/artPack.h"
#include "embedded/font.h"
#include "render/ArtLibrary.h"
#include "render/Stage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

namespace quorvale {
namespace {

TEST(ShippedArt, NoImageIsBlankAndMostFramesOfEveryAnimationDiffer) {
    ArtLibrary art(embedded::artPack(), embedded::font());
    std::map<std::string, std::vector<int>> animations;
    for (const PackedImage& image : art.getIndex().images) {
        const auto isSeen = [](Pixel pixel) { return alphaOf(pixel) > 5; };
        EXPECT_TRUE(std::ranges::any_of(art.getImage(image.name).getPixels(), isSeen)) << image.name;
        // Frames are grouped by name without the trailing digits, so run1 and run12 both fall
        // under run.
        animations[image.name.substr(0, image.name.find_last_not_of("0123456789") + 1)].push_back(image.picture);
    }
    // A swing passes through each of its poses twice.
    for (const auto& [name, pictures] : animations) {
        // Five frames need at least three pictures, as 5 / 2 is 2.
        EXPECT_GT(std::set(pictures.begin(), pictures.end()).size(), pictures.size() / 2) << name;
    }
}

TEST(ShippedArt, AClipThatSwapsItsImagesLeavesNoStalePixels) {
    ArtLibrary library(embedded::artPack(), embedded::font());
    Stage stage(754, 640);
    const auto clip = library.createClip("introClip");
    stage.addChild(*clip);
    clip->gotoAndStop(200); // only its children move now
    for (int frame = 0; frame < 8; ++frame) {
        stage.advanceFrame();
        // A fresh bitmap holds nothing left over from the frame before.
        Bitmap expected(stage.getWidth(), stage.getHeight(), BLACK);
        stage.draw(expected);
        const Bitmap* shown = stage.compose();
        ASSERT_NE(shown, nullptr);
        ASSERT_TRUE(std::ranges::equal(shown->getPixels(), expected.getPixels())) << frame;
    }
}

} // namespace
} // namespace quorvale
