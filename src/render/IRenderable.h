#pragma once

// Something that is drawn once per display frame, after that frame's ticks.

namespace quorvale {

class IRenderable {
public:
    virtual ~IRenderable() = default;

    // tick is the last tick that ran, -1 before the first; alpha is the elapsed fraction of the next one.
    virtual void render(int tick, double alpha) = 0;
};

} // namespace quorvale
