#pragma once

// The title screen. Its clip plays an opening part, stands still for ten seconds, and plays a closing part that leads
// into the game. A click ends the screen at once during the opening, and skips to the closing during the wait.

#include "game/screens/Screen.h"
#include "skill/framework/Phases.h"

namespace quorvale {

class Intro : public AbstractIntro {
public:
    explicit Intro(const ScreenServices& services) : _services(services), _screen(services, "introClip") {}

    void start() override;
    void stop() override;
    bool isDone() override { return _done; }
    void tick(int tick) override;
    void render(int /*tick*/, double /*alpha*/) override { _screen.render(); }

    [[nodiscard]] const Clip& clip() const { return _screen.clip(); }

private:
    enum class State { BeginningPart, WaitPart, EndPart };

    void _fillClip();
    void _advanceState();

    ScreenServices _services;
    Screen _screen;
    State _state = State::BeginningPart;
    int _tickCounter = 0;
    bool _done = false;
};

} // namespace quorvale
