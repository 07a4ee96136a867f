/*
 * Checks what the board's views draw, frame by frame, for pegs, bumpers, chili parts, bubbles and
 * carrots. A test hands a model object to the studio's board, changes that object between frames,
 * and holds the images drawn at one depth against a script of names. Films in one test share the
 * studio's tick, so a later one goes on where the earlier ended.
 */
#include "views/Studio.h"

namespace quorvale {
namespace {

constexpr Vec2 HERE{200, 300};

std::shared_ptr<Peg> addPeg(Studio& studio, ObjectKind kind, Vec2 pos = HERE) {
    auto peg = std::make_shared<Peg>(kind, studio, studio.world, PegMotion{pos});
    studio.board.createPegView(peg);
    return peg;
}

TEST(BoardView, APegBlinksOneTimeInFifty) {
    Studio studio;
    addPeg(studio, ObjectKind::Peg);
    // The first draw, 0.02, must leave the normal picture up and the second, 0.0199, must start a
    // blink, so the limit of one in fifty is itself excluded.
    studio.luck = {0.02, 0.0199};

    studio.expectFilm(2, {{"pegNormal", 1 + 11}, {"pegBlink", 10}, {"pegNormal", 30}});
    EXPECT_EQ(Studio::centreOf(studio.drawnAt(2).at(0)), HERE);
}

TEST(BoardView, PegsAndTheirOverlaysLoopAtTheirOwnLengths) {
    const struct {
        ObjectKind kind;
        double depth;
        std::vector<Hold> film;
    } cases[] = {
        {ObjectKind::SplitPeg, 2, {{{"splitterLoop", 1, 32}, 2}, {{"splitterLoop", 1, 2}, 2}}},
        {ObjectKind::MultiplierPeg, 2.1, {{{"multiplierLoop", 1, 26}, 2}, {{"multiplierLoop", 1, 2}, 2}}},
        {ObjectKind::MultiplierPeg, 2.2, {{{"multiplierFX_", 1, 32}, 2}, {{"multiplierFX_", 1, 2}, 2}}},
        {ObjectKind::LitUpPeg, 2.1, {{{"litUpLoop", 1, 9}, 2}, {{"litUpLoop", 11, 32}, 2}, {"litUpLoop1", 2}}},
        {ObjectKind::LitUpPeg, 1.9, {{{"litUpFX_", 1, 36}, 2}, {{"litUpFX_", 1, 2}, 2}}},
    };
    for (const auto& [kind, depth, film] : cases) {
        Studio studio;
        addPeg(studio, kind);
        studio.expectFilm(depth, film);
        EXPECT_EQ(Studio::centreOf(studio.drawnAt(depth).at(0)), HERE);
    }
}

TEST(BoardView, ALoopGoesByTicksAndDropsItsOvershoot) {
    Studio studio;
    addPeg(studio, ObjectKind::SplitPeg);
    // The loop lasts 32 images of 2 ticks, 64 in all. At 40 ticks it is at image 40 / 2 + 1 = 21;
    // at 80 it has run over by 16 and starts again at image 1, where keeping the rest would show
    // image 9.
    studio.expectFilm(2, {{"splitterLoop1"}, {"splitterLoop21"}, {"splitterLoop1"}, {"splitterLoop21"}}, 40);
    studio.expectFilm(2, {{"splitterLoop21", 3}}, 0);
}

TEST(BoardView, ABumpStartsAfreshWithEveryHit) {
    Studio studio;
    const auto bumper = std::make_shared<BumperPeg>(studio, studio.world, HERE);
    studio.board.createBumperPegView(bumper);
    studio.expectFilm(2, {{"bumperNormal", 3}});

    bumper->startViewBump = true;
    studio.expectFilm(2, {{{"bumperHit", 1, 3}}});
    // The film above stopped at bumperHit3, so the second hit must show bumperHit1 again and not
    // go on to bumperHit4.
    bumper->startViewBump = true;
    studio.expectFilm(2, {{{"bumperHit", 1, 5}}, {"bumperHit5", 2}, {"bumperNormal", 3}});
}

TEST(BoardView, EachChiliPartWincesAndOnlyHalvesBlink) {
    const struct {
        ObjectKind kind;
        std::string stem;
        double depth;
        Hold ending;
        const char* blink;
    } cases[] = {
        {ObjectKind::ChiliLeft, "chiliLeft", 2, {"chiliLeftNormal", 3}, "Blink"},
        {ObjectKind::ChiliRight, "chiliRight", 2, {"chiliRightNormal", 3}, "Blink"},
        {ObjectKind::ChiliMiddle, "chiliCenter", 2.1, {"chiliCenterHit6", 2}, "Normal"},
        {ObjectKind::MiniChiliLeft, "gronChilliLeft", 2, {"gronChilliLeftNormal", 3}, "Blink"},
        {ObjectKind::MiniChiliRight, "gronChilliRight", 2, {"gronChilliRightHit6", 2}, "Blink"},
        {ObjectKind::MiniChiliMiddle, "gronChilliCenter", 2.1, {"gronChilliCenterHit6", 2}, "Normal"},
    };
    for (const auto& [kind, stem, depth, ending, blink] : cases) {
        Studio studio;
        const auto part = std::make_shared<ChiliPart>(kind, studio, HERE);
        studio.board.createChiliPartView(part);
        part->hit();
        studio.luck = {0.01, 0.0099};

        // The middles have Normal in the table in place of Blink, so for them the low draw of
        // 0.0099 must change nothing.
        studio.expectFilm(depth, {{{stem + "Hit", 1, 6}}, ending, {stem + "Normal", 1 + 11}, {stem + blink, 10}});
        EXPECT_TRUE(studio.drew(stem + blink, HERE, depth));
    }
}

TEST(BoardView, ABubblePlaysTheTransitionIntoTheColourThatItFinds) {
    const std::vector<Hold> intoColour[] = {
        {{{"bubblePinkColorTransition", 1, 7}}, {"bubbleYellowAwake", 3}},
        {{{"bubbleYellowColorTransition", 1, 7}}, {"bubblePurpleAwake", 3}},
    };
    for (int hits = 1; hits <= 2; ++hits) {
        Studio studio;
        const auto bubble = std::make_shared<BubblePeg>(studio, studio.world, PegMotion{HERE});
        studio.board.createBubblePegView(bubble);
        studio.expectFilm(2, {{"bubblePinkAwake", 3}});
        for (int hit = 0; hit < hits; ++hit) {
            // No frame is drawn between the hits, so after two of them the view meets purple
            // straight away and must skip the transition out of pink. Each ball leaves the world
            // before the next one comes.
            const Ball ball(studio, studio.world, HERE.subXY(0, 21), {0, 300}, Ball::Type::Normal, 0);
            studio.world.update();
            ball.getPhysicObject()->remove();
        }
        studio.expectFilm(2, intoColour[hits - 1]);
    }
}

TEST(BoardView, ACarrotIsTurnedClockwiseAndPlaysOnlyItsFirstHit) {
    constexpr ObjectKind KIND = ObjectKind::CarrotPartStraight;
    const auto isSolid = [](int turn, int x, int y) {
        return alphaOf(Studio::carrots().get(KIND, turn).front()->getPixel(25 + x, 25 + y)) == OPAQUE_ALPHA;
    };
    // Rows count downwards, so a clockwise turn lowers the right end. Pixel 8 covers 8 to 9 and
    // pixel -9 covers -9 to -8, which makes the two probes mirror images of each other.
    EXPECT_TRUE(isSolid(2, 8, 8) && !isSolid(2, 8, -9));
    EXPECT_TRUE(isSolid(-2, 8, -9) && !isSolid(-2, 8, 8));

    Studio studio;
    const auto part = std::make_shared<CarrotPart>(KIND, studio, studio.world, HERE, -7);
    studio.board.createCarrotPartView(part);
    const auto& pictures = Studio::carrots().get(KIND, 9);
    studio.run(5);
    // The flag goes up before each frame, yet the image has to advance every second frame and then
    // stay on the last. A view that restarted on each hit would never leave the first image.
    for (std::size_t frame = 0; frame < 3 * pictures.size(); ++frame) {
        part->startViewHit = true;
        studio.run(1);
        ASSERT_EQ(studio.drawnAt(2).at(0).image, pictures[std::min(frame / 2, pictures.size() - 1)]) << frame;
    }
}

TEST(BoardView, AnObjectThatHasGoneIsDrawnOnceMoreAndTheLastViewTakesItsSlot) {
    Studio studio;
    for (const double x : {10, 20, 30, 40, 50}) {
        const auto peg = addPeg(studio, ObjectKind::Peg, {x, 0});
        if (x == 20 || x == 50) {
            peg->flagForRemoval();
        }
    }
    const auto nextOrder = [&] {
        studio.run(1);
        std::vector<double> order;
        for (const BufferedData& request : studio.drawnAt(2)) {
            order.push_back(Studio::centreOf(request).x);
        }
        return order;
    };
    EXPECT_EQ(nextOrder(), (std::vector<double>{10, 20, 30, 40, 50}));
    // Whichever of 20 and 50 is taken out first, 40 ends up in the slot of 20. If 50 is moved
    // there before it is dropped, that slot has to be looked at again, or 50 would be drawn once
    // more.
    EXPECT_EQ(nextOrder(), (std::vector<double>{10, 40, 30}));
}

} // namespace
} // namespace quorvale
