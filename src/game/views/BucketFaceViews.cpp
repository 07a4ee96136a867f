/*
 * Draws the eyes and the mouth from a mood that belongs to their owner and is held by reference,
 * so a change of tint or waving shows at the next draw without a call. Either view picks its
 * images first by waving and then by tint. The eyes count their blink down in ticks, whereas the
 * lick runs on the animation of the base view.
 */
#include "game/views/BucketFaceViews.h"

#include <algorithm>

namespace quorvale {
namespace {

// Odds of starting a blink, drawn once per frame while the eyes are open, so the pauses between
// blinks vary.
constexpr int BLINK_ODDS = 100;
constexpr int BLINK_TICKS = 20;
constexpr int LICK_ODDS = 200;

Tinted<BitmapRenderSequence> loadEyes(const BucketDesign& design, const char* mood, const ImageLoader& load) {
    return inBothTints([&](const std::string& tint) {
        const std::string open = design.name + "_eyes" + tint + mood;
        return load.sequence({open, open + "Blink"});
    });
}

Tinted<BitmapRenderSequence> loadWavingMouth(const BucketDesign& design, const ImageLoader& load) {
    const auto withLick = [&](const std::string& stem, const std::string& open) {
        const int lickImages = design.mouth.value().lickImages;
        // Without lick images the sequence is the open mouth alone.
        return lickImages > 0 ? load.sequence({open, {stem + "_lick", 1, lickImages}}) : load.sequence({open});
    };
    const std::string grey = design.name + "MouthGrey";
    const std::string color = design.name + "MouthColor";
    // Grey has separate images for the calm mouth, MouthGrey1, and the open one, MouthGrey2. Color
    // uses MouthColor for both, hence the stem and the open image are passed separately.
    return {withLick(grey, grey + "2"), withLick(color, color)};
}

} // namespace

BucketEyesView::BucketEyesView(const BucketDesign& design, const BucketMood& mood, const ImageLoader& load, Whim whim)
    : _design(design),
      _mood(mood),
      _whim(whim),
      _calm(loadEyes(design, "1", load)),
      _waving(loadEyes(design, "2", load)) {}

void BucketEyesView::_draw() {
    if (_blinkTicksLeft == 0 && _whim.oneIn(BLINK_ODDS)) {
        _blinkTicksLeft = BLINK_TICKS;
    }
    // The ticks of this frame already count against a blink that has just begun: at one tick per
    // frame it goes from 20 to 19 at once and shows shut for 19 frames. The floor of 0 matters,
    // because a new blink starts only at exactly 0.
    _blinkTicksLeft = std::max(_blinkTicksLeft - _ticksSinceLastRender(), 0);
    const BitmapRenderSequence& eyes = (_mood.waving ? _waving : _calm)[_mood.tint];
    eyes.render(_blinkTicksLeft > 0 ? 1 : 0, _design.eyesPos.x, _design.eyesPos.y, _design.depths.face);
}

BucketMouthView::BucketMouthView(const BucketDesign& design, const BucketMood& mood, const ImageLoader& load, Whim whim)
    : _pos(design.mouth.value().pos),
      _depth(design.depths.face),
      _mood(mood),
      _whim(whim),
      _calm{load.image(design.name + "MouthGrey1"), load.image(design.name + "MouthColor")},
      _waving(loadWavingMouth(design, load)) {
    _finishAnim();
}

void BucketMouthView::_draw() {
    if (_mood.waving) {
        _waving[_mood.tint].render(_driveLick(), _pos.x, _pos.y, _depth);
    } else {
        _calm[_mood.tint].render(_pos.x, _pos.y, _depth);
    }
}

int BucketMouthView::_driveLick() {
    return _driveHabit(_waving[_mood.tint], HALF_SPEED, [this] { return _whim.oneIn(LICK_ODDS); });
}

} // namespace quorvale
