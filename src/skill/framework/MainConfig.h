#pragma once

// The start-up options. Each can also be set by its name.

#include "reflect/Type.h"

#include <string>
#include <utility>
#include <vector>

namespace quorvale {

using FieldValues = std::vector<std::pair<std::string, Value>>;

struct MainConfig {
    // The area in which the game phase takes the mouse.
    int gameWidth = 755;
    int gameHeight = 600;

    bool local = false;                // the local substitute plays the host
    bool delaySessionStart = false;    // no session is started
    bool stopFinishedSession = false;  // a session is stopped once its quit has gone out
    bool replayStoppedSession = false; // a stopped session is followed by its replay
    bool disableScaling = false;
    bool disableFullscreen = false; // accepted, and without effect
    bool maintainAspectRatio = false;

    // The defaults with these values. A name that is no option fails an assertion and is skipped.
    static MainConfig withObject(const FieldValues& fieldValues);

    // Throws std::invalid_argument for a name that is no option or a value of another kind than the option's.
    void applyOverrides(const FieldValues& overrides);

private:
    Type describe();
};

} // namespace quorvale
