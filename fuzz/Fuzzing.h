#pragma once

// What the fuzzers have in common. A reader may refuse its input, with a std::runtime_error of one line; any other
// exception, a broken promise and whatever the sanitizers see are findings.

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <string_view>

namespace quorvale {

// Each fuzzer defines it.
void fuzz(std::string_view input);

inline void require(bool kept, const char* promise) {
    if (!kept) {
        std::fprintf(stderr, "Broken promise: %s\n", promise);
        std::abort();
    }
}

inline bool isOneLine(std::string_view text) {
    return text.find_first_of("\n\r") == std::string_view::npos;
}

template <typename Read>
auto unlessRefused(Read read) -> std::optional<decltype(read())> {
    try {
        return read();
    } catch (const std::runtime_error& refusal) {
        require(isOneLine(refusal.what()), "a refusal is one line");
        return std::nullopt;
    }
}

} // namespace quorvale
