/*
 * Turns changes of the ball count in the shared GUI into a chain of animations. A render first
 * passes a pending reload to the strip, then moves the stage on by at most one step. The resting
 * ball is drawn only in the last stage.
 */
#include "game/views/LauncherView.h"

#include "game/objects/Playfield.h"
#include "game/views/Depths.h"

#include <utility>

namespace quorvale {

LauncherView::LauncherView(GUI& gui, const ImageLoader& load)
    : _gui(gui), _strip(load, gui.nrBallsLeft), _drop(load), _ball(load.image("ball_graphics")) {}

void LauncherView::render(int tick) {
    // The exchange clears the request as it is read, so one reload moves the strip once.
    if (std::exchange(_gui.reload, false)) {
        _strip.setNrBalls(_gui.nrBallsLeft - 1);
    }
    _strip.render(tick);
    _advance();
    _drop.render(tick);
    if (_stage == Stage::Loaded) {
        _ball.renderMiddle(BALL_START_X, BALL_START_Y, depth::LOADED_BALL);
    }
}

void LauncherView::_advance() {
    if (_gui.nrBallsLeft != _oldNrBallsLeft) {
        // An extra ball that follows the last one never joins the strip, so the strip will not move for it.
        const bool bypassesStrip = _oldNrBallsLeft == 0 && _gui.nrBallsLeft == 1;
        _stage = bypassesStrip ? Stage::ReadyToDrop : Stage::WaitingForStrip;
        _oldNrBallsLeft = _gui.nrBallsLeft;
    } else if (_stage == Stage::ReadyToDrop || (_stage == Stage::WaitingForStrip && !_strip.animIsFinished())) {
        // A moving strip is the sign that the reload has come; while it rests, the stage keeps
        // waiting.
        _stage = Stage::Dropping;
        _drop.startAnimation();
    } else if (_stage == Stage::Dropping && _drop.animIsFinished()) {
        _stage = Stage::Loaded;
    }
}

} // namespace quorvale
