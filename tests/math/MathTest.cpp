/*
 * Pins down the arithmetic that the game's results rest on, often to the last bit. XPMath is an
 * approximation, so its exact outputs are recorded and its distance from the standard functions is
 * bounded separately. Vec2, Line, MtRandom and the 32-bit integer helpers are tested on small
 * cases that can be worked out by hand or, for the generator, against std::mt19937.
 */
#include "math/Line.h"
#include "math/MtRandom.h"
#include "math/Vec2.h"
#include "math/XPMath.h"
#include "util/Int32.h"
#include "util/Real.h"

#include <gtest/gtest.h>

#include <random>

namespace quorvale {

// It stands outside the unnamed namespace, in the namespace of Vec2, where argument-dependent
// lookup finds it when GoogleTest prints a failed comparison.
std::ostream& operator<<(std::ostream& out, Vec2 v) {
    return out << v.toString();
}

namespace {

TEST(XPMath, GivesItsKnownValuesToTheLastBit) {
    EXPECT_EQ(XPMath::cos(0), 0.9999999530275124);
    EXPECT_EQ(XPMath::cos(1), 0.5403022678728218);
    EXPECT_EQ(XPMath::sin(1), 0.8414710240686487);
    EXPECT_EQ(XPMath::cos(10), -0.8390715675439915);
    EXPECT_EQ(XPMath::cos(20), 0.4080820783830452);
    EXPECT_TRUE(std::isnan(XPMath::cos(NOT_A_NUMBER)));
    EXPECT_EQ(XPMath::atan2(0, 0), 0);
    EXPECT_EQ(XPMath::atan2(-1, 0), -1.570796326794896);
    EXPECT_EQ(XPMath::atan2(1, 1), 0.7895463267948959);
}

TEST(XPMath, FollowsTheTrueFunctionsThroughEveryInterval) {
    for (int step = -400; step <= 400; ++step) {
        const double angle = step / 10.0;
        EXPECT_NEAR(XPMath::cos(angle), std::cos(angle), 1e-7) << angle;
        EXPECT_NEAR(XPMath::sin(angle), std::sin(angle), 1e-7) << angle;
        // remainder brings the angle into the range of atan2, so 4 becomes about -2.283. The
        // tolerance is wide because atan2(1, 1) alone is already about 0.0041 above pi / 4.
        EXPECT_NEAR(XPMath::atan2(std::sin(angle), std::cos(angle)), std::remainder(angle, 2 * XPMath::PI), 0.005);
    }
}

TEST(Vec2, RoundsInTheAgreedOrder) {
    EXPECT_EQ((Vec2{1, 0}.rotate(-1.5707963267948966)), (Vec2{4.609509673958456e-08, -0.9999999530275124}));
    // The last digit shows the order: 3 times the reciprocal 0.2 gives 0.6000000000000001, while 3
    // / 5 would give 0.6.
    EXPECT_EQ((Vec2{3, 4}.normalize()), (Vec2{0.6000000000000001, 0.8}));
    EXPECT_FALSE(Vec2{}.normalize().isValid());
    EXPECT_EQ((Vec2{1, -1}.reflect({2, 0})), (Vec2{1, 1}));
    EXPECT_EQ((Vec2{2, 3}.project({0, 5})), (Vec2{0, 3}));
}

TEST(Vec2, MeasuresAndInterpolatesAngles) {
    EXPECT_NEAR((Vec2{1, 0}.cwDegreesBetween({0, -1})), 270, 1e-9);
    EXPECT_LT((Vec2{1, 0}.slerp({0, 1}, 1.0 / 3).distance({std::sqrt(0.75), 0.5})), 1e-6);
    // Opposite vectors leave the turning direction open, and the result is the straight-line
    // blend: 1 + 0.25 * (-2) = 0.5.
    EXPECT_EQ((Vec2{1, 0}.slerp({-1, 0}, 0.25)), (Vec2{0.5, 0}));
}

TEST(Line, FindsNearestPointsAndCrossings) {
    const Line line({0, 0}, {10, 0});
    EXPECT_EQ(line.closestPoint({4, 3}), (Vec2{4, 0}));
    EXPECT_EQ(line.closestPoint({-4, 3}), line.p1());
    EXPECT_EQ(line.closestPoint({14, 3}), line.p2());
    EXPECT_EQ(Line({2, 2}, {2, 2}).closestPoint({5, 5}), (Vec2{2, 2}));
    // The nearest point is the end (10, 0), at distance 5 by the 3-4-5 triangle, so mere touching
    // counts.
    EXPECT_TRUE(line.circleIntersects({13, 4}, 5));
    EXPECT_FALSE(line.circleIntersects({13, 4}, 4.999));

    EXPECT_EQ(line.lineIntersectionPoint({{5, -1}, {5, 1}}), (Vec2{5, 0}));
    EXPECT_TRUE(line.lineIntersects({{5, -1}, {5, 1}}));
    // The three lines are parallel, would cross only beyond their own end, and pass beyond the end
    // of line.
    for (const Line& missing : {Line({0, 1}, {10, 1}), Line({5, 1}, {5, 2}), Line({11, -1}, {11, 1})}) {
        EXPECT_FALSE(line.lineIntersectionPoint(missing));
        EXPECT_FALSE(line.lineIntersects(missing));
    }

    // The crossings lie at x = 15 and 25, past the segment's end at 10, so this method does not
    // stop at the end points.
    EXPECT_EQ(line.circleIntersectsPoint({20, 0}, 5), (Vec2{15, 0}));
    EXPECT_EQ(line.circleIntersectsPoint({0, 0}, 5), (Vec2{5, 0}));
    EXPECT_FALSE(line.circleIntersectsPoint({5, 6}, 5));
}

TEST(MtRandom, DrawsWhatTheStandardTwisterDraws) {
    for (const std::uint32_t seed : {1U, 4999U, 4294967295U}) {
        MtRandom ours(seed);
        std::mt19937 reference(seed);
        for (int draw = 0; draw < 1000; ++draw) {
            // Each call uses up one draw of the twister, which keeps both generators in step.
            // nextDouble keeps the low 24 bits, nextInt the low 31.
            ASSERT_EQ(ours.nextDouble(), static_cast<double>(reference() & 0xffffff) / 16777216);
            ASSERT_EQ(ours.nextInt(1000003), (reference() & 0x7fffffff) % 1000003);
        }
    }
    EXPECT_EQ(MtRandom(1).nextDouble(), 0.7576315999031067);
    EXPECT_EQ(MtRandom(1).nextInt(0), 0U);
}

TEST(MtRandom, TakesTheClockForASeedOfZeroOnly) {
    EXPECT_EQ(MtRandom(0, 1234).nextDouble(), MtRandom(1234, 99).nextDouble());
}

TEST(Int32, CutsAndWraps) {
    // Fractions are cut toward zero first, then the value wraps modulo 2^32: 4294967301 is 2^32 +
    // 5 and gives 5, and 1e300 is a multiple of 2^32 and gives 0.
    const std::pair<double, int> cases[] = {
        {-2.9, -2},
        {2147483648.0, INT32_MIN},
        {-2147483649.5, INT32_MAX},
        {4294967301.0, 5},
        {1e300, 0},
        {NOT_A_NUMBER, 0},
        {-HUGE_VAL, 0},
    };
    for (const auto& [real, integer] : cases) {
        EXPECT_EQ(toInt32(real), integer) << real;
    }
    EXPECT_EQ(wrappingAdd(INT32_MAX, 1), INT32_MIN);
    EXPECT_EQ(wrappingMul(65536, 65537), 65536);
}

} // namespace
} // namespace quorvale
