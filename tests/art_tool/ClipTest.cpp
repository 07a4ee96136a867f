/*
 * Plays clips from a packed recipe and compares the frames they draw with strings of letters. The
 * fixture builds one library and a "walk" clip: a red dot that moves a pixel per frame, joined in
 * frame 2 by a nested "blink" clip. The tests cover stops and jumps, changes made by the program,
 * sizes and lookup errors.
 */
#include "art_tool/ArtFolder.h"
#include "render/TextField.h"

namespace quorvale::art {
namespace {

class ClipTest : public ArtFolder {
protected:
    std::string shown() const {
        Bitmap picture(6, 1);
        clip->draw(picture);
        return spell(picture);
    }

    // Draws before it advances, so the clip is left one step beyond the last frame in the film
    // unless it has stopped.
    std::string play(int frames) const {
        std::string film;
        for (int frame = 0; frame < frames; ++frame) {
            film += shown() + " ";
            clip->advanceFrame();
        }
        return film;
    }

    // Must stay above `clip`, whose initializer uses it.
    ArtLibrary art = build(R"({
        "images": [{"each": {"id": ["red", "green"]}, "name": "{id}", "drawing": "dots.svg", "only": "{id}"}],
        "clips": [
          {"name": "blink", "frames": 2, "children": [{"image": [[1, "red"], [2, "green"]]}]},
          {"name": "walk", "frames": 4, "stops": [3], "children": [
            {"children": [{"name": "body", "children": [{"name": "dot", "image": "red", "x": "frame - 1"}]}]},
            {"name": "late", "clip": "blink", "x": 4, "from": 2}]},
          {"name": "sign", "children": [{"name": "label", "text": {"box": [-20, -5, 40, 12], "size": 9,
                                                                    "colour": "red.base", "content": "Hi"}}]}]})");
    std::unique_ptr<Clip> clip = art.createClip("walk");
};

TEST_F(ClipTest, PlaysToItsStopWhileAClipInsideRunsFromWhenItAppears) {
    // In frame 3 the dot is at 2 and blink shows green at 4 + 1 = 5. The stop then holds walk
    // there, while blink goes back to its red frame at 4.
    EXPECT_EQ(play(4), "r..... .r..r. ..r..g ..r.r. ");
    clip->play();
    // After frame 4 the clip starts over at frame 1.
    EXPECT_EQ(play(3), "..r..g ...rr. r..... ");
    // A frame beyond the end leads to the last one, and the clip stays there.
    clip->gotoAndStop(99);
    play(1);
    EXPECT_EQ(clip->getCurrentFrame(), 4);
}

TEST_F(ClipTest, WhatTheProgramSetsLastsAndTheRestGoesOn) {
    // The child can be reached in frame 1 although it appears from frame 2.
    clip->getChild("late").setVisible(false);
    clip->getChild("body.dot").setOpacity(0.2);
    // Setting the opacity does not stop the dot's x from following its formula.
    EXPECT_EQ(play(2), "f..... .f.... ");
    clip->getChild("body.dot").setX(5);
    clip->getChild("body").setOpacity(100);
    clip->gotoAndPlay(1);
    // A set x outlasts the jump and replaces the formula, and an opacity of 100 on the parent does
    // not brighten the faded dot.
    EXPECT_EQ(play(2), ".....f .....f ");

    // A new clip from the same library has none of these changes.
    clip = art.createClip("walk");
    EXPECT_EQ(shown(), "r.....");
}

TEST_F(ClipTest, ItsSizeIsThatOfWhatItShows) {
    EXPECT_EQ(clip->getWidth(), 6);
    clip->gotoAndStop(2);
    // The whole picture counts, clear pixels included: the dot's spans -1 to 5 and blink's 2 to 8,
    // together 9.
    EXPECT_EQ(clip->getWidth(), 9);
    EXPECT_EQ(art.createClip("sign")->getHeight(), 12);
    EXPECT_EQ(art.createClip("sign")->getTextField("label").getText(), "Hi");
}

TEST_F(ClipTest, AnUnknownNameIsAnErrorThatNamesIt) {
    // A beginning of a name does not match, a nested child needs its path, and a part of another
    // kind is no text field.
    const std::pair<std::function<void()>, std::string> cases[] = {
        {[&] { art.getImage("gree"); }, "image 'gree'"},
        {[&] { art.createClip("zebra"); }, "clip 'zebra'"},
        {[&] { clip->getChild("dot"); }, "child 'dot'"},
        {[&] { clip->getTextField("body.dot"); }, "text field 'body.dot'"},
    };
    for (const auto& [ask, expected] : cases) {
        try {
            ask();
            ADD_FAILURE() << "found " << expected;
        } catch (const std::out_of_range& error) {
            EXPECT_PRED_FORMAT2(testing::IsSubstring, expected, error.what());
        }
    }
}

} // namespace
} // namespace quorvale::art
