/*
 * Checks the tints, arms, eyes and mouths of the five bucket views, and the depths that they move
 * between. BucketRow sets up the whole row for each test, since lighting all buckets but one, or
 * all five, starts waves of its own. Chance comes from the studio's luck queue, which the views
 * empty in a fixed order, so a script of draws has to follow that order.
 */
#include "views/Studio.h"

namespace quorvale {
namespace {

struct BucketRow : Studio {
    BucketRow() {
        for (int index = 0; index < 5; ++index) {
            // All five models are given the same position, yet the tests expect each view at a
            // corner of its own, so the index has to tell them apart.
            buckets.push_back(std::make_shared<Bucket>(*this, world, Vec2{}, 1, 1, index));
            board.createBucketView(buckets.back());
        }
        run(1);
    }

    void lightAllBut(int grey) {
        for (const auto& bucket : buckets) {
            if (bucket->index() != grey) {
                bucket->litUp();
            }
        }
    }

    // The shortest wave, which lasts 30 frames. The five pairs of eyes draw their luck first.
    void startWave(int index) {
        // The sixth draw, 0, lets a wave begin and the seventh picks the bucket: index 2 gives
        // 0.5, the middle of its fifth of the range, so rounding cannot reach a neighbour. The
        // eighth sets the length.
        luck = {0.5, 0.5, 0.5, 0.5, 0.5, 0, index / 5.0 + 0.1, 0};
        run(1);
    }

    std::vector<std::shared_ptr<Bucket>> buckets;
};

TEST(BucketView, ABodyChangesItsTintInFrontOfTheBallsAndThenPartsAgain) {
    BucketRow row;
    row.buckets[2]->litUp();
    // For 2 + 8 + 3 = 13 frames the whole body stands at 6.6; then it goes back to 4.6 and leaves
    // its cover in front.
    row.expectFilm(6.6, {{"bucket3_bodyGrey", 2},
                         {{"bucket3_bodyTransition", 1, 4}, 2},
                         {"bucket3_bodyColor", 3},
                         {"bucket3_bodyCoverColor", 2}});
    EXPECT_TRUE(row.drew("bucket3_bodyColor", {280, 564}, 4.6));
    EXPECT_TRUE(row.drew("bucket3_eyesColor1", {341, 604}, 6.7));
    EXPECT_TRUE(row.drew("bucket3MouthColor", {332, 620}, 6.7));
    EXPECT_TRUE(row.drew("bucket3_handsInOutColor1", {284, 528}, 6.75));

    row.buckets[2]->makeGray();
    row.expectFilm(6.6, {{"bucket3_bodyColor", 2}, {{"bucket3_bodyTransition", 4, 1}, 2}, {"bucket3_bodyGrey", 3}});
    row.expectFilm(4.6, {{"bucket3_bodyGrey", 2}});
}

TEST(BucketView, ArmsRiseWaveAndSinkEachAtTheirOwnDepth) {
    const std::string inOut = "bucket1_handsInOutGrey";
    const std::string wave = "bucket1_handAnimGrey";
    const struct {
        int bucket;
        double depth;
        std::vector<Hold> film;
    } cases[] = {
        {0, 5.55, {{{inOut, 1, 5}, 2}, {NOTHING, 31}, {inOut + "6"}, {{inOut, 6, 8}, 2}, {inOut + "8"}, {NOTHING}}},
        {0, 4.41, {{NOTHING, 10}, {wave + "1"}, {{wave, 1, 5}, 2}, {{wave, 5, 1}, 2}, {{wave, 1, 5}, 2}, {NOTHING}}},
        {1, 4.3, {{NOTHING, 10}, {"bucket2_handAnimGreyBack1"}, {{"bucket2_handAnimGreyBack", 1, 10}, 2}}},
        {1,
         6.1,
         {{NOTHING, 41},
          {"bucket2_handsInOutGrey5"},
          {{"bucket2_handsInOutGrey", 5, 1}, 2},
          {"bucket2_handsInOutGrey1"},
          {NOTHING}}},
        {2,
         4.61,
         {{NOTHING, 10},
          {"bucket3_handAnimGrey1"},
          {{"bucket3_handAnimGrey", 1, 7}, 2},
          {"bucket3_handAnimGrey7", 4},
          {{"bucket3_handAnimGrey", 6, 1}, 2}}},
        {4, 4.21, {{NOTHING, 6}, {"bucket5_handAnimGrey1"}, {{"bucket5_handAnimGrey", 1, 10}, 2}}},
    };
    // The two films of bucket 1 fit together: its arms rise in 5 * 2 = 10 frames, wave at the
    // other depth for 1 + 3 * 10 = 31, and then sink.
    for (const auto& [bucket, depth, film] : cases) {
        BucketRow row;
        row.startWave(bucket);
        row.expectFilm(depth, film);
    }
}

TEST(BucketView, TheLastGreyBucketWavesAloneAndThenAllFiveWaveUntilTheyAreGrey) {
    BucketRow row;
    row.lightAllBut(4);
    // The luck queue is empty here, so this wave comes from bucket 5 being the last grey one and
    // not from a draw.
    row.run(400);
    EXPECT_TRUE(row.drew("bucket5_eyesGrey2", {638, 527}, 4.35));
    EXPECT_TRUE(row.drew("bucket4_eyesColor1", {497, 549}, 4.5));
    EXPECT_TRUE(row.drawnAt(4.41).empty());

    row.buckets[4]->litUp();
    row.expectFilm(4.21, {{NOTHING, 1 + 6}, {"bucket5_handAnimColor1"}, {{"bucket5_handAnimColor", 1, 10}, 2}});
    EXPECT_EQ(row.drawnAt(4.41).size(), 2U);
    EXPECT_TRUE(row.drew("bucket2_eyesColor2", {120, 542}, 4.35));

    for (const auto& bucket : row.buckets) {
        bucket->makeGray();
    }
    row.expectFilm(4.21, {{NOTHING, 20}});
}

TEST(BucketView, EyesBlinkForTwentyTicksAndAMouthLicksOnlyWhileItsArmsWave) {
    BucketRow row;
    // Eyes draw in the order of the buckets, so the fourth value, the low one, makes bucket 4
    // blink.
    row.luck = {0.5, 0.5, 0.5, 0.0099};
    row.expectFilm(4.5, {{"bucket4_eyesGrey1Blink", 19}, {"bucket4_eyesGrey1", 2}});

    row.lightAllBut(0);
    row.expectFilm(6.5, {{"bucket1MouthGrey1"}, {"bucket1MouthGrey2", 5}});
    row.luck = {0.5, 0.0049};
    row.expectFilm(6.5, {{"bucket1MouthGrey2", 2}, {{"bucket1MouthGrey_lick", 1, 5}, 2}});

    row.buckets[0]->litUp();
    // The grey lick has got to image 5 and the coloured one goes on from 6: a change of tint must
    // not restart it.
    row.expectFilm(6.5, {{"bucket1MouthColor"},
                         {{"bucket1MouthColor_lick", 6, 23}, 2},
                         {"bucket1MouthColor_lick23"},
                         {"bucket1MouthColor", 2}});
}

} // namespace
} // namespace quorvale
