/*
 * Keeps calls sorted by the clock time at which they fall due, and runs those whose time has come.
 */
#include "backends/common/DelayedCallQueue.h"

namespace quorvale {

IDelayedCalls::Id DelayedCallQueue::schedule(double milliseconds, std::function<void()> call) {
    byDueTime.emplace(clock.getMilliseconds() + milliseconds, Pending{++lastId, std::move(call)});
    return lastId;
}

void DelayedCallQueue::cancel(Id id) {
    std::erase_if(byDueTime, [id](const auto& entry) { return entry.second.id == id; });
}

void DelayedCallQueue::runDueCalls() {
    const double now = clock.getMilliseconds();
    while (!byDueTime.empty() && byDueTime.begin()->first <= now) {
        // Taken out before it runs, so the call may change the map freely, even cancel its own id.
        byDueTime.extract(byDueTime.begin()).mapped().call();
    }
}

} // namespace quorvale
