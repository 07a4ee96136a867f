/*
 * Checks the short-lived views: pops, scores, bonus labels and signs. A test creates one through
 * the game view, with no model object behind it, and films it until its depth is empty again.
 * Durations, places and opacity are all measured from the view's first frame. Some films pass
 * several ticks per frame, which tells a life counted in ticks from one counted in frames.
 */
#include "views/Studio.h"

#include <functional>

namespace quorvale {
namespace {

constexpr Vec2 HERE{200, 300};

TEST(Effects, EachPopPlaysOnceAndHoldsItsLastImageForAFrame) {
    const struct {
        Pop pop;
        std::string stem;
        int count;
        int framesEach;
        double depth;
        Anchor anchor = Anchor::Centre;
    } cases[] = {
        {Pop::Peg, "pegVanish", 5, 2, 1.5},
        {Pop::MultiplierPeg, "multiplierVanish", 10, 1, 1.5},
        {Pop::LitUp, "litUpHit", 12, 2, 1.5},
        {Pop::SplitPeg, "splitterVanish", 10, 1, 0},
        {Pop::BumperPeg, "bumperVanish", 9, 2, 1.5},
        {Pop::Carrot, "carrotVanish", 6, 2, 1.5},
        {Pop::ChiliLeft, "chiliLeftVanish", 6, 2, 1.5, Anchor::TopLeft},
        {Pop::ChiliRight, "chiliRightVanish", 6, 2, 1.5, Anchor::TopLeft},
        {Pop::MiniChiliLeft, "gronChilliLeftVanish", 6, 2, 1.5, Anchor::TopLeft},
        {Pop::MiniChiliRight, "gronChilliRightVanish", 6, 2, 1.5, Anchor::TopLeft},
        {Pop::BounceEffect, "bounceEffect", 18, 2, 6.9},
        {Pop::BounceEffectSmall, "bounceEffect2_", 10, 2, 6.9},
    };
    Studio studio;
    // One studio serves all the pops, since each film ends on an empty frame and so leaves a
    // shared depth such as 1.5 free for the next. A peg's pop is seen for 5 * 2 + 1 = 11 frames.
    for (const auto& [pop, stem, count, framesEach, depth, anchor] : cases) {
        studio.view.createPopView(pop, HERE);
        studio.expectFilm(depth, {{{stem, 1, count}, framesEach}});
        // Read before the next film, which runs the pop out and leaves nothing to measure.
        const BufferedData last = studio.drawnAt(depth).at(0);
        EXPECT_EQ(anchor == Anchor::Centre ? Studio::centreOf(last) : (Vec2{last.x, last.y}), HERE) << stem;
        studio.expectFilm(depth, {{{stem, count, count}}, {NOTHING}});
    }
}

TEST(Effects, AHitScoreSwellsRisesAndLeavesItsBurstForALastFrame) {
    Studio studio;
    studio.view.createScorePopView({740, 100.9}, 150);
    studio.expectFilm(7, {{"scorePop0in1", 4}, {"scorePop0in2", 4}, {"scorePop0in3", 4}, {"scorePop0normal", 34}});
    // The model's place, 740 and 100.9, is not used as it stands: x is held back to 724 and y
    // loses its fraction.
    EXPECT_TRUE(studio.drew("scorePop1normal", {724 - 15, 100 - 4 - 8}, 7));
    studio.expectFilm(7, {{"scorePop0out1", 4}, {"scorePop0out2", 4}, {"scorePop0out3", 6}, {NOTHING}});
    EXPECT_EQ(Studio::centreOf(studio.drawnAt(7.1).at(0)).x, 724);
    studio.expectFilm(7.1, {{NOTHING}});

    studio.view.createScorePopView(HERE, 0);
    // At 5 ticks a frame the burst is seen at ticks 0, 5 and so on up to 60, which makes 7 + 6 =
    // 13 frames. The digits above filled 46 + 14 = 60 frames of one tick, so the burst outlasts
    // them by one.
    studio.expectFilm(7.1, {{{"scorePopEffect", 1, 7}}, {"scorePopEffect7", 6}, {NOTHING}}, 5);
}

TEST(Effects, ABucketScoreRisesForAllOfItsLife) {
    Studio studio;
    studio.view.createBucketScorePopView({378, 585}, 27);
    studio.expectFilm(6.5, {{{"bucketScore7in", 1, 3}, 2},
                            {"bucketScore7in3", 94},
                            {"bucketScore7normal", 2},
                            {{"bucketScore7out", 1, 2}, 2},
                            {"bucketScore7out3"}});
    // The film above has 6 + 94 + 2 + 4 + 1 = 107 frames, and the 53 taken from y is half of the
    // 106 steps between its first and its last.
    EXPECT_TRUE(studio.drew("bucketScore2out3", {378 - 19, 585 - 53 - 19}, 6.5));
    studio.expectFilm(6.5, {{NOTHING}});
}

TEST(Effects, ABonusLabelKeepsOffTheEdgesLastsByTicksAndRisesByFrames) {
    Studio studio;
    studio.view.createInGameBonusView(700, 600, BonusType::AllDeleted);
    studio.view.createInGameBonusView(0, 0, BonusType::TopWall);
    // The four frames fall at 0, 60, 120 and 180 ticks, and the label is gone at 240. The film
    // sees the second label, which is drawn on top; the first is still there as request 0.
    studio.expectFilm(1, {{"bonus_bounceRoof", 4}}, 60);
    EXPECT_EQ(Studio::centreOf(studio.drawnAt(1).at(0)), (Vec2{649, 535}));
    EXPECT_EQ(Studio::centreOf(studio.drawnAt(1).at(1)), (Vec2{105, 101}));
    studio.expectFilm(1, {{NOTHING}});
}

TEST(Effects, SignsFadeAndRiseOnTime) {
    // What a sign must look like so many ticks after its first frame. The ticks of one sign have
    // to rise, because the studio can only run forwards.
    struct Moment {
        int tick;
        double y;
        double opacity;
    };
    const auto postLevel = [](PostLevelSign sign) {
        return [=](GameView& view) { view.createPostLevelSignView(sign); };
    };
    const struct {
        std::function<void(GameView&)> create;
        double depth;
        std::vector<Moment> moments; // the last is the sign's last frame
    } cases[] = {
        {[](GameView& view) { view.createPreLevelSignView(12); },
         10,
         {{0, 270, 0}, {10, 265, 0.5}, {20, 260, 1}, {80, 260, 1}, {85, 257.5, 0.75}, {100, 250, 0}}},
        {postLevel(PostLevelSign::TimesUp), 10, {{0, 270, 0}, {20, 259.5, 1}, {100, 259.5, 1}, {120, 249.5, 0}}},
        {postLevel(PostLevelSign::LevelComplete), 10, {{0, 270, 0}, {20, 259.5, 1}, {100, 259.5, 1}}},
        {&GameView::createPostLevelSignExtraBallView, 10.1, {{0, 259.5, 1}, {50, 259.5, 1}, {70, 249.5, 0}}},
    };
    Studio studio;
    for (const auto& [create, depth, moments] : cases) {
        create(studio.view);
        // The sign is first drawn in the next frame, so moment 0 lies one tick ahead: the first
        // run is one frame long, and a moment at 10 after one at 0 takes ten more.
        const int start = studio.tick + 1;
        for (const Moment& moment : moments) {
            studio.run(start + moment.tick - studio.tick);
            const BufferedData sign = studio.drawnAt(depth).at(0);
            const Pixel middle = sign.image->getPixel(sign.image->getWidth() / 2, sign.image->getHeight() / 2);
            EXPECT_EQ(Studio::centreOf(sign), (Vec2{377, moment.y}));
            EXPECT_NEAR(alphaOf(middle), moment.opacity * OPAQUE_ALPHA, 1) << moment.tick;
        }
        studio.expectFilm(depth, {{NOTHING}});
    }
}

} // namespace
} // namespace quorvale
