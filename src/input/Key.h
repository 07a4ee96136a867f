#pragma once

// The keys that a phase can be told about, by their virtual-key codes. The letters are not among them.

#include <algorithm>
#include <array>

namespace quorvale::Key {

// clang-format off
enum Code : int {
    BACKSPACE = 8, TAB = 9, ENTER = 13, SHIFT = 16, CONTROL = 17, ESCAPE = 27,
    SPACE = 32, PAGE_UP, PAGE_DOWN, END, HOME, LEFT, UP, RIGHT, DOWN,
    INSERT = 45, DELETE,
    NUMBER_0 = 48, NUMBER_1, NUMBER_2, NUMBER_3, NUMBER_4, NUMBER_5, NUMBER_6, NUMBER_7, NUMBER_8, NUMBER_9,
    NUMPAD_0 = 96, NUMPAD_1, NUMPAD_2, NUMPAD_3, NUMPAD_4, NUMPAD_5, NUMPAD_6, NUMPAD_7, NUMPAD_8, NUMPAD_9,
    NUMPAD_MULTIPLY, NUMPAD_ADD, NUMPAD_ENTER, NUMPAD_SUBTRACT, NUMPAD_DECIMAL, NUMPAD_DIVIDE,
    F1 = 112, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
};
// clang-format on

constexpr int LOWEST_KEYCODE = BACKSPACE;
constexpr int HIGHEST_KEYCODE = F12;

constexpr bool isLegalKeyCode(int code) {
    struct Run {
        Code first;
        Code last;
    };
    constexpr std::array RUNS{Run{BACKSPACE, TAB}, Run{ENTER, ENTER},   Run{SHIFT, CONTROL},     Run{ESCAPE, ESCAPE},
                              Run{SPACE, DOWN},    Run{INSERT, DELETE}, Run{NUMBER_0, NUMBER_9}, Run{NUMPAD_0, F12}};
    return std::any_of(RUNS.begin(), RUNS.end(), [code](Run run) { return run.first <= code && code <= run.last; });
}

} // namespace quorvale::Key
