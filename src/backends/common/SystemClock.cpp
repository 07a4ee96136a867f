/*
 * Reads a steady clock for elapsed time and the system clock for the date, both in milliseconds.
 */
#include "backends/common/SystemClock.h"

#include <cmath>
#include <ctime>

namespace quorvale {

using Milliseconds = std::chrono::duration<double, std::milli>;

double SystemClock::getMilliseconds() const {
    return std::floor(getExactMilliseconds());
}

double SystemClock::getWallTime() const {
    return std::floor(Milliseconds(std::chrono::system_clock::now().time_since_epoch()).count());
}

double SystemClock::getExactMilliseconds() const {
    return Milliseconds(std::chrono::steady_clock::now() - start).count();
}

DateTime SystemClock::inLocalZone(double wallTime) {
    constexpr int FIRST_YEAR = 1900;
    // Rounds down even before 1970, where a plain cast would round towards zero: -1 ms becomes
    // second -1, not 0.
    const auto seconds =
        static_cast<std::time_t>(std::chrono::floor<std::chrono::seconds>(Milliseconds(wallTime)).count());
    std::tm local{};
    localtime_r(&seconds, &local);
    // The C library counts years from 1900 and months from 0, so 100 and 0 become 2000 and 1.
    return {FIRST_YEAR + local.tm_year, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
}

} // namespace quorvale
