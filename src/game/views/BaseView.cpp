/*
 * Steps the single animation of a view, either halting on the last image or starting over.
 */
#include "game/views/BaseView.h"

#include <utility>

namespace quorvale {

void BaseView::_setupAnim(const BitmapRenderSequence& images, double speed) {
    _frameNumber = 0;
    _animSpeed = speed;
    _lastFrame = images.getLength() - 1;
    _animFinished = false;
    _firstAnimUpdate = true;
}

void BaseView::_finishAnim() {
    _frameNumber = _lastFrame;
    _animFinished = true;
}

void BaseView::_driveAnimation() {
    if (_advancesPastEnd()) {
        _finishAnim();
    }
}

void BaseView::_driveAnimationLoop() {
    if (_advancesPastEnd()) {
        _frameNumber = 0;
    }
}

// With five images at half speed, 4.5 still shows image 4 and 5.0 is past the end. An empty
// sequence has -1 as its last frame, so it ends at the first drive.
bool BaseView::_advancesPastEnd() {
    if (!std::exchange(_firstAnimUpdate, false)) {
        _frameNumber += _deltaTick * _animSpeed;
    }
    return _frame() > _lastFrame;
}

} // namespace quorvale
