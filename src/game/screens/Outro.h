#pragma once

// The result screen: three rows and the total, each beside the best ever. A value that equals the stored best is a new
// best. The screen is done at a click after the first second, or after fifteen seconds, and goes on working after that.

#include "game/rules/Stats.h"
#include "game/screens/Screen.h"
#include "skill/framework/Phases.h"

namespace quorvale {

class Outro : public AbstractOutro {
public:
    // The stats are not read until the start.
    Outro(const ScreenServices& services, const Stats& stats);

    void start() override;
    void stop() override { _services.audio.music.stopIntroLoop(); }
    bool isDone() override { return _done; }
    void tick(int tick) override;
    void render(int tick, double alpha) override;

    [[nodiscard]] const Clip& clip() const { return _screen.clip(); }

private:
    void _fillRows();
    void _fillTotal();
    void _placeTotal();
    void _startFlourishes();

    ScreenServices _services;
    const Stats& _stats;
    Screen _screen;
    Clip& _total;
    int _tickCounter = 0;
    bool _done = false;
    bool _totalIsPlaced = false;
    // With a new best score the total and the rows play on, once each, from the frames at which they halt.
    bool _totalIsToPlayOn = false;
    bool _rowsAreToPlayOn = false;
};

} // namespace quorvale
