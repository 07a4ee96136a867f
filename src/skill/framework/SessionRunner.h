#pragma once

// Runs one session: it fetches the host's document, starts the client session, sets up the three phases once loading
// has succeeded, and then moves from the intro to the game to the outro. One phase can end and the next begin within a
// single frame. It owns everything that belongs to the session; the phases go first and the client session last.

#include "input/InputRecord.h"
#include "input/MouseReader.h"
#include "input/MutableKeyboardState.h"
#include "skill/framework/AbstractClientSession.h"
#include "skill/framework/AbstractProxy.h"
#include "skill/framework/GameRunner.h"
#include "skill/framework/OutroRunner.h"
#include "skill/framework/Replay.h"

#include <functional>
#include <memory>
#include <optional>

namespace quorvale {

class SessionRunner {
public:
    enum class FinishCode { FailedLoadingResources, SessionStopped, SessionFinished };

    // finished: the runner has nothing more to do. Otherwise the session is over for the host but its outro runs on.
    // The runner is still at work while it makes this call, so its owner drops it afterwards and not inside.
    using FinishCallback =
        std::function<void(const SessionRunner& runner, FinishCode code, bool finished, std::string_view message)>;

    struct Setup {
        int gameWidth;
        int gameHeight;
        std::unique_ptr<AbstractClientSession> session;
        std::unique_ptr<AbstractProxy> proxy; // may be null
        ITimer& timer;
        FinishCallback onFinished;
        bool allowExternalCalls;    // false: the local substitute plays the host
        Replay replay;              // only the game phase is replayed; the others read the live mouse
        IHostCallListener* trace{}; // hears every host call; must outlive a quit that is waiting
    };

    // Throws std::runtime_error when the replay's record is malformed or no usable document is to be had.
    SessionRunner(const Platform& platform, DisplayObjectContainer& stage, Setup setup);
    SessionRunner(const SessionRunner&) = delete;
    SessionRunner& operator=(const SessionRunner&) = delete;

    // Once per frame.
    void update();

    // Ends the session early. It must not be updated afterwards.
    void stop();

    // None until the game phase has ended.
    std::optional<std::string> getInputPlayData() const;
    std::optional<PlayDataLines> getCustomPlayData() const;

private:
    enum class State { InitiatingSession, LoadingResources, RunningIntro, RunningGame, RunningOutro, Finished };

    struct InputStates {
        MutableMouseState mouse;
        MutableKeyboardState keyboard;

        PhaseConfig makeConfig() const { return {.mouse = {mouse}, .keyboard = {keyboard}}; }
    };

    std::shared_ptr<GameComm> openChannel() const;
    void onResourcesFinished(bool success, std::string_view message);
    void setupStates();
    void createIntro();
    void createGame();
    void createOutro();
    void attachLiveInput(PhaseParts& parts, InputStates& states, InputArea area = {}) const;
    void attachReplayedInput(PhaseParts& parts);
    Ticker& getTickerFor(const PhaseParts& parts);
    void updateState();
    void finish(FinishCode code, bool finished, std::string_view message = {});

    Platform platform;
    DisplayObjectContainer& stage;
    Setup setup;
    std::optional<InputRecord> replayRecord;
    std::shared_ptr<GameComm> gameComm;

    State state = State::InitiatingSession;
    bool setupIsDue = false;
    bool stopOnLoadFinished = false;
    bool onFinishedCalled = false;

    InputStates introInput;
    InputStates gameInput;
    InputStates outroInput;
    PlayDataQueue inputFeed;
    std::unique_ptr<Recorder> recorder;
    std::optional<Ticker> ticker;
    std::optional<IntroRunner> introRunner;
    std::optional<GameRunner> gameRunner;
    std::optional<OutroRunner> outroRunner;
};

} // namespace quorvale
