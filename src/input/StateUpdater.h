#pragma once

// The source of a phase's mouse or keyboard state: live or replayed, it publishes the state just before each tick.
// Encoders may be attached to record what is published; they are not owned.

#include "debug/Debug.h"
#include "timing/ITickable.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace quorvale {

class IStateUpdater : public ITickerHook {
public:
    virtual void start() = 0;
    virtual void stop() = 0;
    virtual void update(int tick) = 0;

    void preTick(int tick) final { update(tick); }
    void postTick(int /*tick*/) final {}
};

template <typename Encoder>
class StateUpdater : public IStateUpdater {
public:
    explicit StateUpdater(int listeners) : listeners(listeners) {}
    StateUpdater(const StateUpdater&) = delete;
    StateUpdater& operator=(const StateUpdater&) = delete;

    void addEncoder(Encoder& encoder) {
        encoders.push_back(&encoder);
        encoder.setDataToEncode(listeners);
    }

    bool removeEncoder(const Encoder& encoder) {
        const auto found = std::find(encoders.begin(), encoders.end(), &encoder);
        if (found == encoders.end()) {
            return false;
        }
        encoders.erase(found);
        return true;
    }

protected:
    bool listensTo(int flags) const { return (listeners & flags) != 0; }

    const int listeners;
    std::vector<Encoder*> encoders;
};

// Reports a live reader's tick that does not follow the one before it.
inline void followTick(std::optional<int>& lastTick, int tick) {
    Debug::check(!lastTick || tick - 1 == *lastTick,
                 "Argument 'tick' must be 1 greater than 'lastTick' or 'lastTick' must be NaN.");
    lastTick = tick;
}

} // namespace quorvale
