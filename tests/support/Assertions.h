#pragma once

// Collects the messages of failed assertions for as long as it lives.

#include "debug/Debug.h"

#include <string>
#include <utility>
#include <vector>

namespace quorvale {

class Assertions final : public IAssertHandler {
public:
    using Messages = std::vector<std::string>;

    Assertions() { Debug::setAssertHandler(this); }
    Assertions(const Assertions&) = delete;
    Assertions& operator=(const Assertions&) = delete;
    ~Assertions() override { Debug::setAssertHandler(nullptr); }

    void onAssert(std::string_view message) override { messages.emplace_back(message); }

    // Those since the last call.
    Messages take() { return std::exchange(messages, {}); }

private:
    Messages messages;
};

} // namespace quorvale
