#pragma once

// The two clocks of the surroundings. Both count whole milliseconds.

namespace quorvale {

constexpr double MILLISECONDS_PER_SECOND = 1000;

struct DateTime {
    int year = 0;
    int month = 1; // 1 to 12
    int day = 1;
    int hours = 0;
    int minutes = 0;
    int seconds = 0;

    bool operator==(const DateTime&) const = default;
};

class IClock {
public:
    virtual ~IClock() = default;

    // Since the program started; never goes back.
    virtual double getMilliseconds() const = 0;

    // Since the start of 1970; jumps when the machine's clock is set.
    virtual double getWallTime() const = 0;

    virtual DateTime toLocalTime(double wallTime) const = 0;
};

} // namespace quorvale
