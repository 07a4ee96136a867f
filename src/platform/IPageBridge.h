#pragma once

// The way to the page that hosts the game: calls that wait for an answer, and commands that do not.

#include "reflect/Value.h"
#include "util/Signal.h"

#include <optional>
#include <string>
#include <string_view>

namespace quorvale {

// A member is absent when the page's object lacks it or holds null there.
struct PageAnswer {
    std::optional<Value> success;
    std::optional<std::string> message;
};

class IPageBridge {
public:
    virtual ~IPageBridge() = default;
    virtual bool isAvailable() const = 0;

    // None when there is no page or it gives no answer. What the page's function throws arrives as an exception.
    virtual std::optional<PageAnswer> call(std::string_view name) = 0;

    virtual void command(std::string_view name, std::string_view text) = 0;

    // The other direction: a name and one text from the page, between frames.
    Signal<std::string_view, std::string_view> calledByPage;
};

} // namespace quorvale
