#pragma once

// What the heads-up display shows. The rules write it during ticks and its view reads it at every frame.

#include "game/objects/Playfield.h"

#include <algorithm>
#include <string>
#include <string_view>

namespace quorvale {

struct GUI {
    int score = 0;
    int nrBallsLeft = 0;
    int multiplier = 0;
    int minutesLeft = 0;
    int secondsLeft = 0;
    // The clock has entered its last ten seconds.
    bool timeWarning = false;
    // Empty until the first level is built.
    std::string mapName;
    // The launcher may take its next ball. Cleared by the view.
    bool reload = false;

    void init(int startScore, int startNrBallsLeft, int startMultiplier) {
        setScore(startScore);
        setNrBallsLeft(startNrBallsLeft);
        setMultiplier(startMultiplier);
        timeWarning = false;
        reload = false;
    }

    void setScore(int value) { score = value; }
    void setNrBallsLeft(int value) { nrBallsLeft = value; }
    void setMultiplier(int value) { multiplier = value; }
    void setMapName(std::string_view name) { mapName = name; }
    void doReload() { reload = true; }

    // The time goes below 0 while the last balls are in flight, and shows as 0:00.
    void setTimeLeft(int ticks) {
        constexpr int SECONDS_PER_MINUTE = 60;
        constexpr int WARNING_TICKS = 10 * GAME_TICK_RATE;
        const int seconds = std::max(ticks, 0) / GAME_TICK_RATE;
        minutesLeft = seconds / SECONDS_PER_MINUTE;
        secondsLeft = seconds % SECONDS_PER_MINUTE;
        timeWarning = timeWarning || ticks <= WARNING_TICKS;
    }
};

} // namespace quorvale
