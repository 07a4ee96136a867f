#pragma once

// Surroundings that are not there, for replays and tests: time passes only when it is told to, the pointer and the keys
// do what a script says, and nothing is shown or heard. Two runs of the same script are the same.

#include "backends/common/Absent.h"
#include "backends/common/DelayedCallQueue.h"
#include "backends/common/RandomSource.h"
#include "backends/common/SystemClock.h"
#include "platform/Platform.h"
#include "render/Stage.h"

#include <cmath>

namespace quorvale {

class SimulatedClock final : public IClock {
public:
    double getMilliseconds() const override { return std::floor(elapsed); }
    double getWallTime() const override { return wallTimeAtStart + getMilliseconds(); }
    DateTime toLocalTime(double wallTime) const override { return SystemClock::inLocalZone(wallTime); }

    void advance(double milliseconds) { elapsed += milliseconds; }
    void setWallTime(double wallTime) { wallTimeAtStart = wallTime - getMilliseconds(); }

private:
    double elapsed = 0;
    double wallTimeAtStart = SystemClock().getWallTime();
};

class ScriptedInput final : public IInputSource {
public:
    PointerPosition getPointerPosition() const override { return pointer; }

    void moveTo(double x, double y) { pointer = {x, y}; }
    void press() { buttonDown.emit(pointer); }
    void release() { buttonUp.emit(pointer); }

private:
    PointerPosition pointer;
};

class SimulatedDisplay final : public IDisplay {
public:
    void setFrameRate(int framesPerSecond) override { frameRate = framesPerSecond; }
    void setScaleMode(ScaleMode mode) override { scaleMode = mode; }

    int frameRate = 60;
    ScaleMode scaleMode = ScaleMode::NoScale;
};

class HeadlessBackend {
public:
    // A stage of no size will do unless somebody composes it.
    explicit HeadlessBackend(int stageWidth = 0, int stageHeight = 0) : stage(stageWidth, stageHeight) {}

    // A test may bring a page or an audio output of its own.
    Platform getPlatform(IPageBridge* page = nullptr, IAudioOut* audio = nullptr);

    // Lets that much time pass, makes the delayed calls that are due, and runs one frame.
    void runFrame(double milliseconds);

    // The same, for one period of the frame rate that the program has set.
    void runFrame();

    SimulatedClock clock;
    ScriptedInput input;
    SimulatedDisplay display;
    Stage stage;

private:
    DelayedCallQueue delayedCalls{clock};
    RandomSource random{1};
    AbsentPage absentPage;
    AbsentAudio absentAudio;
};

} // namespace quorvale
