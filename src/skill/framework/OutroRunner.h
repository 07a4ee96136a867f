#pragma once

// The outro's runner, which closes the session with the host. When the outro is done it asks for the quit, which waits
// until the score has had time to arrive; a moment after the quit has gone out, when the page has had time to leave,
// update begins to answer true. The outro is ticked and drawn all along and ever after, until the runner is stopped.

#include "platform/IDelayedCalls.h"
#include "skill/comm/GameComm.h"
#include "skill/framework/PhaseRunner.h"
#include "timing/TickableWrapper.h"

namespace quorvale {

class OutroRunner final : public PhaseRunner, private IHostCallListener {
public:
    // Both in seconds.
    static constexpr double GAME_QUIT_SAFETY_WINDOW = 2;
    static constexpr double BROWSER_NAVIGATE_DELAY = 0.3;

    OutroRunner(DisplayObjectContainer& stage, Ticker& ticker, PhaseParts parts, GameComm& gameComm,
                IDelayedCalls& delayedCalls);
    ~OutroRunner() override;

    // A quit that is already waiting still goes out.
    void stop() override;

private:
    enum class Quit { NotAskedFor, Waiting, Sent };

    void begin() override;
    bool runFrame() override;
    void onHostCall(std::string_view callName, std::string_view text) override;

    void quitAtOnce();
    void quitAfterSafetyWindow();
    void stopWaiting();

    GameComm& gameComm;
    IDelayedCalls& delayedCalls;
    TickableWrapper wrapper;
    Quit quit = Quit::NotAskedFor;
    IDelayedCalls::Id browserNavigateTimeoutID = IDelayedCalls::NONE;
    bool readyToStop = false;
};

} // namespace quorvale
