#pragma once

// The page that hosts the game, through the script's Host, which lets no exception of the page's into the module.

#include "platform/IPageBridge.h"

#include <emscripten/val.h>

namespace quorvale {

// What is neither a Boolean nor a number becomes its text.
Value toValue(const emscripten::val& value);

class PageBridge final : public IPageBridge {
public:
    explicit PageBridge(emscripten::val host) : host(std::move(host)) {}

    bool isAvailable() const override { return host["isPresent"].isTrue(); }
    std::optional<PageAnswer> call(std::string_view name) override;
    void command(std::string_view name, std::string_view text) override;

private:
    emscripten::val host;
};

} // namespace quorvale
