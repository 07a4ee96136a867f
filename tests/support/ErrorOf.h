#pragma once

#include <exception>
#include <string>

namespace quorvale {

// The message of what the action throws; empty if it throws nothing.
template <typename Action>
std::string errorOf(Action action) {
    try {
        action();
    } catch (const std::exception& error) {
        return error.what();
    }
    return {};
}

} // namespace quorvale
