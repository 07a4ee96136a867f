#pragma once

// What the ticker drives, and what it calls around every tick. Tick numbers start at 0 in each phase.

namespace quorvale {

class ITickable {
public:
    virtual ~ITickable() = default;

    // Asked before every tick, and maybe more often.
    virtual bool isDone() = 0;
    virtual void tick(int tick) = 0;
};

class ITickerHook {
public:
    virtual ~ITickerHook() = default;
    virtual void preTick(int tick) = 0;
    virtual void postTick(int tick) = 0;
};

} // namespace quorvale
