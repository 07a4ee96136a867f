#pragma once

// Assertions that never stop the program: a failed one hands its message to the installed handler, if there is one,
// and the caller goes on. They are active in every build.

#include <string_view>

namespace quorvale {

class IAssertHandler {
public:
    virtual ~IAssertHandler() = default;
    virtual void onAssert(std::string_view message) = 0;
};

namespace Debug {

// The handler is not owned; null installs none.
void setAssertHandler(IAssertHandler* handler);

// For a message that has to be put together, so that the work is done only on failure.
void fail(std::string_view message = {});

// Gives the condition back, for callers that cannot safely go on without it.
inline bool check(bool condition, std::string_view message = {}) {
    if (!condition) {
        fail(message);
    }
    return condition;
}

// Drops a trace's first two lines, which name the error and the function that took the trace.
std::string_view formatStackTrace(std::string_view trace);

} // namespace Debug
} // namespace quorvale
