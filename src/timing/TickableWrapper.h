#pragma once

// Passes ticks on to another tickable, which it does not own, and can answer isDone in its place.

#include "timing/ITickable.h"

#include <functional>

namespace quorvale {

class TickableWrapper final : public ITickable {
public:
    static constexpr auto ALWAYS_TRUE = [] { return true; };
    static constexpr auto ALWAYS_FALSE = [] { return false; };

    explicit TickableWrapper(ITickable& tickable) : tickable(tickable) {}

    bool isDone() override { return isDoneOverrider ? isDoneOverrider() : tickable.isDone(); }
    void tick(int tick) override { tickable.tick(tick); }

    // An empty function lets the wrapped object answer again.
    void overrideIsDone(std::function<bool()> overrider) { isDoneOverrider = std::move(overrider); }

private:
    std::function<bool()> isDoneOverrider;
    ITickable& tickable;
};

} // namespace quorvale
