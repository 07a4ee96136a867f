/*
 * Plays a short move of the strip whenever the count changes and then holds its last image. The
 * count chooses the sequence, so _setupAnim has to follow each change of it.
 */
#include "game/views/RemainingBallsView.h"

#include "game/views/Depths.h"
#include "math/Vec2.h"

#include <algorithm>

namespace quorvale {
namespace {

constexpr Vec2 POS{289, 1};

} // namespace

RemainingBallsView::RemainingBallsView(const ImageLoader& load, int nrBalls)
    : _sequences{load.frames("remainingBallsCycle4_", 5), load.frames("remainingBallsCycle3_", 6),
                 load.frames("remainingBallsCycle2_", 6),
                 load.sequence({{"remainingBallsCycle1_", 2, 7}, "remainingBallsCycle1_1"})} {
    setNrBalls(nrBalls);
    // Skips the move that setNrBalls has just set up.
    _finishAnim();
}

void RemainingBallsView::setNrBalls(int nrBalls) {
    nrBalls = std::max(nrBalls, 0);
    if (nrBalls != _nrBalls) {
        _nrBalls = nrBalls;
        _setupAnim(_images(), HALF_SPEED);
    }
}

void RemainingBallsView::_draw() {
    if (!animIsFinished()) {
        _driveAnimation();
    }
    // With no balls left, the last move is still shown to its end before the strip vanishes.
    if (_nrBalls > 0 || !animIsFinished()) {
        _images().render(_frame(), POS.x, POS.y, depth::HUD);
    }
}

const BitmapRenderSequence& RemainingBallsView::_images() const {
    // Larger counts share the last sequence, so going from 7 to 6 replays the same move.
    return _sequences.at(std::min(_nrBalls, MOST_BALLS_SEEN));
}

} // namespace quorvale
