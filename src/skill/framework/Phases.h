#pragma once

// The bases of a session's three phases. A runner puts the phase's view on the stage and calls start; then it ticks
// the phase at a fixed rate and renders the view once per frame; at the end it calls stop and takes the view off.
// A phase is its own view unless the client session gives it another.

#include "render/DisplayObject.h"
#include "render/IRenderable.h"
#include "timing/ITickable.h"

namespace quorvale {

class AbstractView : public DisplayObjectContainer, public IRenderable {
public:
    virtual void start() {}
    virtual void stop() {}
    void render(int /*tick*/, double /*alpha*/) override {}
};

// A phase that does not override isDone is over before its first tick.
class AbstractPhase : public AbstractView, public ITickable {
public:
    bool isDone() override { return true; }
    void tick(int /*tick*/) override {}
};

class AbstractIntro : public AbstractPhase {};

class AbstractGame : public AbstractPhase {
public:
    // Read after stop, and sent to the host.
    virtual int getScore() const { return 0; }
};

// It goes on being ticked and drawn after it is done, until the session is stopped.
class AbstractOutro : public AbstractPhase {};

} // namespace quorvale
