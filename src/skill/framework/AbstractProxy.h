#pragma once

// Supplies the document for a session that runs against the local substitute. Without a proxy the document is empty.

#include "platform/IRandomSource.h"

#include <any>
#include <string>

namespace quorvale {

class AbstractProxy {
public:
    virtual ~AbstractProxy() = default;

    // The seed is a suggestion. The framework passes 0 and nothing for the other two.
    virtual std::string getGameData(int /*randomSeed*/, int /*variant*/, const std::any& /*context*/) { return {}; }
};

// From 1 to 999999.
inline int drawLocalSeed(IRandomSource& random) {
    constexpr int SEEDS = 999999;
    return static_cast<int>(1 + random.next() * SEEDS);
}

} // namespace quorvale
