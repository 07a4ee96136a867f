#pragma once

// Delayed calls for a back end that has a loop of its own and asks between frames what has fallen due.

#include "platform/IClock.h"
#include "platform/IDelayedCalls.h"

#include <map>

namespace quorvale {

class DelayedCallQueue final : public IDelayedCalls {
public:
    explicit DelayedCallQueue(const IClock& clock) : clock(clock) {}

    Id schedule(double milliseconds, std::function<void()> call) override;
    void cancel(Id id) override;

    // Earliest first. A call may schedule and cancel others.
    void runDueCalls();

private:
    struct Pending {
        Id id;
        std::function<void()> call;
    };

    const IClock& clock;
    std::multimap<double, Pending> byDueTime;
    Id lastId = NONE;
};

} // namespace quorvale
