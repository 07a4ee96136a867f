/*
 * Draws scores as digits whose images change with age, in one style for hits and another for the
 * bucket. ScoreDigits turns an age into a phase and a phase into a set of ten images. The two
 * views add the movement and decide when to end. They hold references to their loaded digits or
 * look, which must outlive them.
 */
#include "game/views/ScorePopViews.h"

#include "bitmap_classes/BitmapNumber.h"
#include "game/objects/Playfield.h"
#include "game/views/Depths.h"
#include "util/Int32.h"

#include <algorithm>

namespace quorvale {
namespace {

constexpr ScoreDigits::Style HIT_DIGITS{
    .stem = "scorePop", .phaseStarts = {4, 8, 12, 46, 50, 54}, .spacing = 10, .height = 16, .depth = depth::HIT_SCORE};
constexpr int HIT_TICKS = 60;
constexpr double HIT_RISE = 1;
constexpr double HIT_MARGIN = 30;
constexpr int BURST_IMAGES = 7;
constexpr double BURST_SPEED = 0.2;
constexpr double BURST_LIFT = 9;

constexpr ScoreDigits::Style BUCKET_DIGITS{.stem = "bucketScore",
                                           .phaseStarts = {2, 4, 100, 102, 104, 106},
                                           .spacing = 19,
                                           .height = 39,
                                           .depth = depth::BUCKET_SCORE};
constexpr double BUCKET_RISE = 0.5;

} // namespace

// The phase words must stand in the order of Phase, because render uses the phase as an index.
// Within a phase the images go from 0 to 9, so a digit is its own index; the name for a hit's 3
// begins as scorePop3in1.
ScoreDigits::ScoreDigits(const Style& style, const ImageLoader& load) : _style(style) {
    for (const char* phase : {"in1", "in2", "in3", "normal", "out1", "out2", "out3"}) {
        std::vector<ImageRun> names;
        for (char digit = '0'; digit <= '9'; ++digit) {
            names.emplace_back(std::string(style.stem) + digit + phase);
        }
        _digitsByPhase.push_back(load.sequence(names));
    }
}

// Counts the starts that are not later than the age, which needs them in ascending order. For a
// hit, age 3 gives In1, age 8 has passed 4 and 8 and gives In3, and from 54 on it is Out3.
ScoreDigits::Phase ScoreDigits::phaseAt(int age) const {
    const auto& starts = _style.phaseStarts;
    return static_cast<Phase>(std::upper_bound(starts.begin(), starts.end(), age) - starts.begin());
}

void ScoreDigits::render(int value, Phase phase, Vec2 centre) const {
    BitmapNumber::renderCenter(value, _digitsByPhase[static_cast<std::size_t>(phase)], toInt32(centre.x),
                               toInt32(centre.y), _style.spacing, _style.height, _style.depth);
}

AnimatedScorePopView::Look::Look(const ImageLoader& load)
    : digits(HIT_DIGITS, load), burst(load.frames("scorePopEffect", BURST_IMAGES)) {}

AnimatedScorePopView::AnimatedScorePopView(const Look& look, Vec2 pos, int value)
    : _look(look), _pos{std::clamp(pos.x, HIT_MARGIN, GAME_WIDTH - HIT_MARGIN), pos.y}, _value(value) {
    _setupAnim(look.burst, BURST_SPEED);
}

void AnimatedScorePopView::_draw() {
    // The number is left out of the last frame, but the burst below is still drawn.
    if (_ticksSinceFirstRender() >= HIT_TICKS) {
        flagForRemoval();
    } else {
        const ScoreDigits::Phase phase = _look.digits.phaseAt(_ticksSinceFirstRender());
        // For a hit this phase covers ages 8 to 11, so the number climbs 4 pixels at one frame per
        // tick and then stays there. The burst does not climb with it.
        if (phase == ScoreDigits::Phase::In3) {
            _rise += HIT_RISE;
        }
        _look.digits.render(_value, phase, _pos.subXY(0, _rise));
    }
    _driveAnimation();
    _look.burst.renderMiddle(_frame(), _pos.x, _pos.y - BURST_LIFT, depth::HIT_SCORE_BURST);
}

ScoreDigits BucketScorePopView::loadDigits(const ImageLoader& load) {
    return {BUCKET_DIGITS, load};
}

void BucketScorePopView::_draw() {
    const ScoreDigits::Phase phase = _digits.phaseAt(_ticksSinceFirstRender());
    // The last phase, from age 106, is shown for a single frame.
    if (phase == ScoreDigits::Phase::Out3) {
        flagForRemoval();
    }
    _digits.render(_value, phase, _pos);
    _pos.y -= BUCKET_RISE;
}

} // namespace quorvale
