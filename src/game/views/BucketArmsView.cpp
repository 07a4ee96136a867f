#include "game/views/BucketArmsView.h"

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

void BucketArmsView::animate(int frames) {
    if (_motion == Motion::Hidden || _motion == Motion::Sinking) {
        _start(Motion::Rising);
    }
    _waveFramesLeft = frames;
}

void BucketArmsView::_draw() {
    switch (_motion) {
    case Motion::Rising: _rise(); break;
    case Motion::Waving: _wave(); break;
    case Motion::Sinking: _sink(); break;
    case Motion::Hidden:
        if (_arms.idleHands) {
            _images[_tint].up.render(0, _arms.inOutPos.x, _arms.inOutPos.y, _depths.hands);
        }
        break;
    }
}

void BucketArmsView::_rise() {
    _driveAnimation();
    if (animIsFinished()) {
        _start(Motion::Waving);
    }
    _imagesOfMotion().render(_frame(), _arms.inOutPos.x, _arms.inOutPos.y, _depths.hands);
}

void BucketArmsView::_wave() {
    _driveAnimationLoop();
    if (_waveFramesLeft-- == 0) {
        _start(Motion::Sinking);
    }
    _imagesOfMotion().render(_frame(), _arms.wavePos.x, _arms.wavePos.y, _depths.wavingHands);
    if (_arms.backHandPos) {
        _images[_tint].backHandWave.render(_frame(), _arms.backHandPos->x, _arms.backHandPos->y,
                                           _depths.wavingBackHand);
    }
}

void BucketArmsView::_sink() {
    _driveAnimation();
    const double depth = _tint == Tint::Grey ? _depths.handsSinkingInGrey : _depths.hands;
    _imagesOfMotion().render(_frame(), _arms.inOutPos.x, _arms.inOutPos.y, depth);
    if (animIsFinished()) {
        _motion = Motion::Hidden;
    }
}

void BucketArmsView::_start(Motion motion) {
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
