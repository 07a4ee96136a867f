/*
 * Translates key codes by searching a table of runs, in which each row maps a stretch of
 * consecutive SDL codes onto equally consecutive virtual-key codes.
 */
#include "backends/desktop/SdlKeys.h"

#include "input/Key.h"

#include <SDL.h>

namespace quorvale {
namespace {

// Keys that follow each other in both numberings share a row.
struct KeyRun {
    SDL_Keycode first;
    Key::Code code;
    int count = 1;
};

// Left and right modifiers share one code. Keypad 0 needs a row of its own because SDL numbers it
// after keypad 9, not before keypad 1.
constexpr KeyRun KEY_RUNS[] = {
    {SDLK_BACKSPACE, Key::BACKSPACE},
    {SDLK_TAB, Key::TAB},
    {SDLK_RETURN, Key::ENTER},
    {SDLK_LSHIFT, Key::SHIFT},
    {SDLK_RSHIFT, Key::SHIFT},
    {SDLK_LCTRL, Key::CONTROL},
    {SDLK_RCTRL, Key::CONTROL},
    {SDLK_ESCAPE, Key::ESCAPE},
    {SDLK_SPACE, Key::SPACE},
    {SDLK_PAGEUP, Key::PAGE_UP},
    {SDLK_PAGEDOWN, Key::PAGE_DOWN},
    {SDLK_END, Key::END},
    {SDLK_HOME, Key::HOME},
    {SDLK_LEFT, Key::LEFT},
    {SDLK_UP, Key::UP},
    {SDLK_RIGHT, Key::RIGHT},
    {SDLK_DOWN, Key::DOWN},
    {SDLK_INSERT, Key::INSERT},
    {SDLK_DELETE, Key::DELETE},
    {SDLK_0, Key::NUMBER_0, 10},
    {SDLK_KP_0, Key::NUMPAD_0},
    {SDLK_KP_1, Key::NUMPAD_1, 9},
    {SDLK_KP_MULTIPLY, Key::NUMPAD_MULTIPLY},
    {SDLK_KP_PLUS, Key::NUMPAD_ADD},
    {SDLK_KP_ENTER, Key::NUMPAD_ENTER},
    {SDLK_KP_MINUS, Key::NUMPAD_SUBTRACT},
    {SDLK_KP_PERIOD, Key::NUMPAD_DECIMAL},
    {SDLK_KP_DIVIDE, Key::NUMPAD_DIVIDE},
    {SDLK_F1, Key::F1, 12},
};

} // namespace

// Gives nothing for a key outside the table, such as a letter.
std::optional<int> toVirtualKey(int sdlKeyCode) {
    for (const KeyRun& run : KEY_RUNS) {
        if (sdlKeyCode >= run.first && sdlKeyCode < run.first + run.count) {
            // The distance into the run carries over: SDLK_3 lies 3 after SDLK_0, so it becomes
            // NUMBER_0 + 3.
            return run.code + (sdlKeyCode - run.first);
        }
    }
    return std::nullopt;
}

} // namespace quorvale
