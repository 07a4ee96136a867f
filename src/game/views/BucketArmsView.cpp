/*
 * Runs the arms as a small state machine that moves by at most one motion per drawn frame. Calls
 * to animate and hide change the state between frames; drawing then advances the animation, queues
 * the images of the resulting motion, and last of all hides arms that have finished sinking. The
 * tint changes only in hide, so one appearance keeps one tint.
 */
#include "game/views/BucketArmsView.h"

#include "game/views/Placement.h"

#include <vector>

namespace quorvale {

BucketArmsView::Images BucketArmsView::_loadImages(const BucketDesign& design, const std::string& tint,
                                                   const ImageLoader& load) {
    const auto sequence = [&](const std::string& stem, const std::vector<BucketDesign::Run>& numbers) {
        std::vector<ImageRun> runs;
        runs.reserve(numbers.size());
        for (const auto& [first, last] : numbers) {
            runs.emplace_back(stem, first, last);
        }
        return load.sequence(runs);
    };
    // With a back hand the wave comes as two sequences, front and back, cut from the same run of
    // numbers so that one frame number serves both. Without one the back sequence stays empty.
    const BucketDesign::Arms& arms = design.arms;
    const std::string inOut = design.name + "_handsInOut" + tint;
    const std::string wave = design.name + "_handAnim" + tint;
    return {.up = sequence(inOut, {arms.up}),
            .down = sequence(inOut, {arms.down}),
            .wave = sequence(arms.backHandPos ? wave + "Front" : wave, arms.wave),
            .backHandWave = arms.backHandPos ? sequence(wave + "Back", arms.wave) : load.sequence({})};
}

BucketArmsView::BucketArmsView(const BucketDesign& design, const ImageLoader& load)
    : _arms(design.arms),
      _depths(design.depths),
      _images(inBothTints([&](const std::string& tint) { return _loadImages(design, tint, load); })) {}

void BucketArmsView::hide(Tint tint) {
    _tint = tint;
    _motion = Motion::Hidden;
}

// Sinking arms start rising from the first image again. The count is not used up while they rise,
// and it must not be negative, because the wave ends only when it is exactly zero.
void BucketArmsView::animate(int frames) {
    if (_motion == Motion::Hidden || _motion == Motion::Sinking) {
        _start(Motion::Rising);
    }
    _waveFramesLeft = frames;
}

void BucketArmsView::_draw() {
    _advance();
    _queue();
    // Checked after queuing, so that the last sinking image is still drawn.
    if (_motion == Motion::Sinking && animIsFinished()) {
        _motion = Motion::Hidden;
    }
}

void BucketArmsView::_advance() {
    if (_motion == Motion::Waving) {
        _driveAnimationLoop();
        // Tested before it is lowered: a count of 3 gives the frame that starts the wave and three
        // more, and the next frame begins to sink.
        if (_waveFramesLeft-- == 0) {
            _start(Motion::Sinking);
        }
    } else if (_motion != Motion::Hidden) {
        _driveAnimation();
        if (_motion == Motion::Rising && animIsFinished()) {
            _start(Motion::Waving);
        }
    }
}

void BucketArmsView::_queue() const {
    const Images& images = _images[_tint];
    switch (_motion) {
    case Motion::Hidden:
        // Resting hands are the first image of the rise, so rising begins without a jump.
        if (_arms.idleHands) {
            topLeft(_depths.hands).queue(images.up, 0, _arms.inOutPos);
        }
        break;
    case Motion::Rising: topLeft(_depths.hands).queue(images.up, _frame(), _arms.inOutPos); break;
    case Motion::Waving:
        topLeft(_depths.wavingHands).queue(images.wave, _frame(), _arms.wavePos);
        if (_arms.backHandPos) {
            topLeft(_depths.wavingBackHand).queue(images.backHandWave, _frame(), *_arms.backHandPos);
        }
        break;
    case Motion::Sinking:
        topLeft(_tint == Tint::Grey ? _depths.handsSinkingInGrey : _depths.hands)
            .queue(images.down, _frame(), _arms.inOutPos);
        break;
    }
}

void BucketArmsView::_start(Motion motion) {
    // Has to come before the setup, which picks its images by the current motion.
    _motion = motion;
    _setupAnim(_imagesOfMotion(), HALF_SPEED);
}

const BitmapRenderSequence& BucketArmsView::_imagesOfMotion() const {
    const Images& images = _images[_tint];
    switch (_motion) {
    case Motion::Waving: return images.wave;
    case Motion::Sinking: return images.down;
    default: return images.up;
    }
}

} // namespace quorvale
