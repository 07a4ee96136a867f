#pragma once

// Delayed calls on the browser's own timers, which go on in a hidden tab where frames do not.

#include "platform/IDelayedCalls.h"

#include <emscripten/val.h>

#include <map>

namespace quorvale {

class PageTimers final : public IDelayedCalls {
public:
    // setTimer(id, milliseconds) is the script's, and answers with fire(id).
    explicit PageTimers(emscripten::val setTimer) : setTimer(std::move(setTimer)) {}

    Id schedule(double milliseconds, std::function<void()> call) override {
        pending.emplace(++lastId, std::move(call));
        setTimer(lastId, milliseconds + MARGIN);
        return lastId;
    }

    void cancel(Id id) override { pending.erase(id); }

    void fire(Id id) {
        if (const auto call = pending.extract(id)) {
            call.mapped()();
        }
    }

private:
    // A wait is worked out on a clock of whole milliseconds, and browsers cut it and blur their own clocks.
    static constexpr double MARGIN = 4;

    emscripten::val setTimer;
    std::map<Id, std::function<void()>> pending;
    Id lastId = NONE;
};

} // namespace quorvale
