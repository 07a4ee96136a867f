/*
 * Routes failed assertions to one handler shared by the whole program, and trims stack traces.
 */
#include "debug/Debug.h"

namespace quorvale::Debug {
namespace {

IAssertHandler* assertHandler = nullptr;

} // namespace

void setAssertHandler(IAssertHandler* handler) {
    assertHandler = handler;
}

void fail(std::string_view message) {
    if (assertHandler != nullptr) {
        assertHandler->onAssert(message);
    }
}

std::string_view formatStackTrace(std::string_view trace) {
    std::string_view rest = trace;
    for (int line = 0; line < 2; ++line) {
        const std::size_t lineBreak = rest.find('\n');
        // A trace with nothing beyond its second line comes back whole, so "a\nb\n" is unchanged.
        // Otherwise the result is a view into the caller's text.
        if (lineBreak == std::string_view::npos || lineBreak + 1 == rest.size()) {
            return trace;
        }
        rest.remove_prefix(lineBreak + 1);
    }
    return rest;
}

} // namespace quorvale::Debug
