#pragma once

// Supplies the document for a session that runs against the local substitute. Without a proxy the document is empty.

#include <any>
#include <string>

namespace quorvale {

class AbstractProxy {
public:
    virtual ~AbstractProxy() = default;

    // The seed is a suggestion. The framework passes 0 and nothing for the other two.
    virtual std::string getGameData(int /*randomSeed*/, int /*variant*/, const std::any& /*context*/) { return {}; }
};

} // namespace quorvale
