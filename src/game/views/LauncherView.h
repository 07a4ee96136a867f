#pragma once

// The way of a ball into the launcher. Any change of the count of balls empties the launcher; when the rules let it
// reload the strip moves up, that drops the next ball, and the ball then waits at the launch point.

#include "game/rules/GUI.h"
#include "game/views/BallSwapView.h"
#include "game/views/RemainingBallsView.h"

namespace quorvale {

class LauncherView {
public:
    LauncherView(GUI& gui, const ImageLoader& load);

    void render(int tick);

private:
    enum class Stage { Idle, WaitingForStrip, ReadyToDrop, Dropping, Loaded };

    void _advance();

    GUI& _gui;
    RemainingBallsView _strip;
    BallSwapView _drop;
    BitmapRenderObject _ball;
    Stage _stage = Stage::Idle;
    int _oldNrBallsLeft = 0;
};

} // namespace quorvale
