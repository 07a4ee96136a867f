#pragma once

// The chance behind blinks, licks and waves. It is drawn per frame, from a source that no game depends on.

#include "platform/IRandomSource.h"

namespace quorvale {

class Whim {
public:
    explicit Whim(IRandomSource& random) : _random(random) {}

    [[nodiscard]] int below(int limit) const { return static_cast<int>(_random.next() * limit); }
    [[nodiscard]] bool oneIn(int odds) const { return below(odds) == 0; }

private:
    IRandomSource& _random;
};

} // namespace quorvale
