#pragma once

// One-shot timers. A call is made between two frames, on the program's one thread, and never early.

#include <cstdint>
#include <functional>

namespace quorvale {

class IDelayedCalls {
public:
    using Id = std::uint32_t;
    static constexpr Id NONE = 0;

    virtual ~IDelayedCalls() = default;
    virtual Id schedule(double milliseconds, std::function<void()> call) = 0;

    // Does nothing for NONE or for a call that has been made.
    virtual void cancel(Id id) = 0;
};

} // namespace quorvale
