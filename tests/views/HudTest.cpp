/*
 * Checks the number panels, the launcher, the buttons and the aiming arrow. Hud ties a GUI model
 * to the studio's view once; after that a test changes the model and looks at the next frames,
 * without telling the view. Buttons and the sight are made in their own tests and handed to the
 * view in the same way.
 */
#include "backends/headless/HeadlessBackend.h"
#include "views/Studio.h"

namespace quorvale {
namespace {

constexpr double LOADED = 1.3;

struct Hud : Studio {
    explicit Hud(int balls) {
        view.createGUIView(gui);
        gui.init(0, balls, 1);
        gui.doReload();
    }

    // Both steps are needed to get a ball into the launcher: a new count without a reload leaves
    // it empty.
    void countTo(int balls) {
        gui.setNrBallsLeft(balls);
        gui.doReload();
    }

    GUI gui;
};

TEST(Hud, EveryNumberStandsInItsPlace) {
    Hud hud(30);
    hud.gui.setScore(1203);
    hud.gui.setMultiplier(14);
    hud.gui.setTimeLeft(125 * 60);
    hud.run(1);
    // Digits have images 1 to 10, where 10 stands for nought: the third digit of 1203 is score10.
    // The time is given in ticks, 60 to the second, so 125 * 60 reads 2:05 and shows timer2,
    // timer10 and timer5.
    const struct {
        const char* image;
        Vec2 corner;
        double depth;
    } expected[] = {
        {"score1", {641, -1}, 8.99},
        {"score10", {693, -1}, 8.97},
        {"multiplierCounterIcon", {525, 0}, 9},
        {"multiplierCounterX", {542, 0}, 9},
        {"multiplierCounter4", {562, 0}, 8.98},
        {"remainginBallsX", {326, 1}, 9},
        {"remainginBalls3", {335, 1}, 8.99},
        {"timer2", {98, 1}, 8.99},
        {"timer_kolon", {109, 1}, 10},
        {"timer10", {117, 1}, 8.99},
        {"timer5", {128, 1}, 8.98},
        {"composed", {139, -2}, 9},
        {"remainingBallsCycle1_2", {289, 1}, 9},
    };
    for (const auto& [image, corner, depth] : expected) {
        EXPECT_TRUE(hud.drew(image, corner, depth)) << image;
    }

    hud.gui.setTimeLeft(600);
    hud.run(1);
    EXPECT_TRUE(hud.drew("timerRed_kolon", {109, 1}, 9));
    EXPECT_TRUE(hud.drew("timerRed1", {117, 1}, 8.99));
}

TEST(Hud, TheLevelNameFollowsTheModel) {
    Hud hud(0);
    // Counts the pixels that are not clear in the topmost image at depth 9. The counts are just
    // compared with each other, so the test does not depend on the exact shapes of the letters.
    const auto inkOf = [&](std::string_view name) {
        hud.gui.setMapName(name);
        hud.run(1);
        return std::ranges::count_if(hud.drawnAt(9).back().image->getPixels(), [](Pixel p) { return alphaOf(p) > 0; });
    };
    const auto empty = inkOf("");
    const auto brief = inkOf("Fig");
    EXPECT_GT(brief, empty);
    EXPECT_GT(inkOf("Fig Orchard"), brief);
}

TEST(Hud, TheStripMovesUpByTheCountThatItEndsOn) {
    Hud hud(4);
    // The count picks the series as 5 minus itself: 4 balls play Cycle1, 3 play Cycle2 and 1 plays
    // Cycle4. The 30 balls of the first test show Cycle1 too.
    hud.expectFilm(9, {{{"remainingBallsCycle1_", 2, 7}, 2}, {"remainingBallsCycle1_1", 9}});
    hud.countTo(3);
    hud.expectFilm(9, {{{"remainingBallsCycle2_", 1, 6}, 2}, {"remainingBallsCycle2_6", 9}});
    hud.countTo(2);
    hud.expectFilm(9, {{{"remainingBallsCycle3_", 1, 6}, 2}});
    hud.countTo(1);
    hud.expectFilm(9, {{{"remainingBallsCycle4_", 1, 5}, 2}, {"composed", 9}});
}

TEST(Hud, TheLauncherIsLoadedOnlyWhenTheRulesAllowAndABallIsLeft) {
    Hud hud(2);
    hud.expectFilm(1.2, {{"ballDrop1"}, {{"ballDrop", 1, 7}, 2}, {"ballDrop7"}, {NOTHING}});
    EXPECT_EQ(Studio::centreOf(hud.drawnAt(LOADED).at(0)), (Vec2{377, 17}));

    hud.gui.setNrBallsLeft(1);
    // Longer than the 16 frames that the drop took above, so a ball on its way would have shown
    // up.
    hud.expectFilm(LOADED, {{NOTHING, 40}});
    hud.gui.doReload();
    hud.expectFilm(LOADED, {{NOTHING, 15}, {"ball_graphics", 3}});

    hud.countTo(0);
    hud.expectFilm(LOADED, {{NOTHING, 40}});
    hud.countTo(1);
    hud.expectFilm(LOADED, {{NOTHING, 16}, {"ball_graphics", 3}});
}

TEST(Hud, AButtonShowsItsStateOneFrameLate) {
    Studio studio;
    MyButton button = makeToggle(Toggle::Sound, studio);
    studio.view.createButton(Toggle::Sound, button);
    studio.expectFilm(9, {{NOTHING}, {"buttonSound1normal"}});
    button.turnOff();
    studio.expectFilm(9, {{"buttonSound1normal"}, {"buttonSound2normal"}});
    EXPECT_TRUE(studio.drew("buttonSound2normal", {30, 0}, 9));
}

TEST(Hud, TheArrowShowsThePowerPointsAtThePointerAndLiesUnderTheShot) {
    Studio studio;
    HeadlessBackend backend;
    Audio audio(backend.getPlatform().audio, backend.clock, studio);
    Input input;
    Sight sight(input, audio.sounds, {377, 17});
    studio.view.createSight(sight);
    // Renders one more frame and looks up a point, given from the launcher at 377, 17, in the
    // arrow's own image. Taking off the image's corner turns the one into the other.
    const auto arrowCovers = [&](int right, int down) {
        studio.run(1);
        const BufferedData arrow = studio.drawnAt(1.1).at(0);
        return alphaOf(arrow.image->getPixel(377 + right - toInt32(arrow.x), 17 + down - toInt32(arrow.y))) ==
               OPAQUE_ALPHA;
    };
    EXPECT_TRUE(arrowCovers(0, 30));

    sight.adjustableStrength(true);
    input.setMousePos(377 - 100, 17 + 100);
    sight.tick();
    // The pointer lies at 45 degrees to the lower left. The point -21, 21 is about 30 along that
    // line, and -55, 55 about 78, which the arrow may reach only at full power.
    EXPECT_TRUE(arrowCovers(-21, 21) && !arrowCovers(0, 30) && !arrowCovers(-55, 55));

    input.setMousePressed(0, 0);
    // Ends only because the power grows with each tick while the button is held down.
    while (sight.getPower() < Sight::MAX_POWER) {
        sight.tick();
    }
    EXPECT_TRUE(arrowCovers(-55, 55));

    studio.view.createShootEffectView({377, 0});
    studio.expectFilm(1.1, {{{"shooter_effect", 1, 8}, 2}, {"shooter_effect8"}});
    EXPECT_TRUE(studio.drew("shooter_effect8", {352, 0}, 1.1));
    // The arrow was below the effect all along and is the topmost image again once the effect has
    // run out.
    studio.expectFilm(1.1, {{"composed"}});
}

} // namespace
} // namespace quorvale
