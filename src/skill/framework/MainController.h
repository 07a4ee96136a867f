#pragma once

// The per-frame driver. In each display frame it samples the clock once, runs the queued commands and updates the one
// active session, which it owns. An error in starting a session leaves the frame event and leaves no session behind.

#include "skill/framework/MainConfig.h"
#include "skill/framework/SessionRunner.h"
#include "timing/Timers.h"

#include <deque>
#include <functional>
#include <memory>
#include <optional>

namespace quorvale {

// What the framework is asked to run. Each session gets a fresh client session and a fresh proxy.
struct MainSetup {
    std::function<std::unique_ptr<AbstractClientSession>()> createClientSession;
    MainConfig config = {.local = true};
    std::function<std::unique_ptr<AbstractProxy>()> createProxy; // may be empty
    IHostCallListener* trace = nullptr;                          // hears the host calls of every session
};

class MainController {
public:
    enum class Command { StartSession, StopSession };

    // The session of a replay is made at once; the commands run in the first frame.
    MainController(const Platform& platform, DisplayObjectContainer& stage, MainSetup setup,
                   std::deque<Command> commands, std::optional<Replay> replay = std::nullopt);
    MainController(const MainController&) = delete;
    MainController& operator=(const MainController&) = delete;

    bool hasActiveSession() const { return activeSession != nullptr; }

    // Stops and drops the active session. A game in progress still reports its record and score.
    void stopSession();

private:
    void onEnterFrame();
    void executeCommand(Command command);
    void startSession(Replay replay);
    void onSessionFinished(bool finished);

    Platform platform;
    DisplayObjectContainer& stage;
    MainSetup setup;
    std::deque<Command> commands;
    SystemTimer systemTimer;
    CachingTimer timer;
    ScalingTimer scaler;
    std::unique_ptr<SessionRunner> activeSession;
    bool activeSessionIsSpent = false;
    Subscription enterFrame;
};

} // namespace quorvale
