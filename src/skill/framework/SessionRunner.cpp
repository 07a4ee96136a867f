/*
 * Drives a session as a state machine that the constructor starts and update advances. The loading
 * callback does not build anything itself: on success it raises a flag, and the next update
 * creates the phases and enters the first one. The phases share one ticker, and the game's runner
 * is kept after its phase so that the recorded play data can still be asked for. Every outcome
 * goes through finish, which passes only the first one to the owner.
 */
#include "skill/framework/SessionRunner.h"

#include "debug/Debug.h"
#include "input/KeyboardReader.h"
#include "input/MouseStateDecoder.h"
#include "skill/comm/DebugGameComm.h"

#include <utility>

namespace quorvale {

SessionRunner::SessionRunner(const Platform& platform, DisplayObjectContainer& stage, Setup sessionSetup)
    : platform(platform), stage(stage), setup(std::move(sessionSetup)) {
    // The record is decoded before the channel is opened and the session started, so a malformed
    // one throws out of the constructor before either has happened.
    if (!setup.replay.inputPlayData.empty()) {
        replayRecord = InputRecord::fromBase64(setup.replay.inputPlayData);
    }
    gameComm = openChannel();
    if (setup.trace != nullptr) {
        gameComm->addListener(*setup.trace);
    }
    setup.session->start(gameComm->getGameData());
    state = State::LoadingResources;
    // The callback holds this runner's address, so the runner has to be alive and in place when
    // loading ends.
    setup.session->loadResources(
        [this](bool success, std::string_view message) { onResourcesFinished(success, message); });
}

void SessionRunner::update() {
    // Reading the flag also clears it, so the phases are built once. Control then goes on to
    // updateState, which gives the first phase its first update in the same frame.
    if (std::exchange(setupIsDue, false)) {
        setupStates();
    } else if (state == State::Finished) {
        Debug::fail("Calling update on stopped instance of SessionRunner.");
    }
    updateState();
}

void SessionRunner::stop() {
    switch (state) {
    case State::InitiatingSession: Debug::fail("An initiating session should never be stopped."); break;
    // While loading is under way there is no phase to stop, so the wish is remembered and
    // onResourcesFinished acts on it.
    case State::LoadingResources: stopOnLoadFinished = true; break;
    case State::RunningIntro: introRunner->stop(); break;
    case State::RunningGame: gameRunner->stop(); break;
    case State::RunningOutro: outroRunner->stop(); break;
    case State::Finished: Debug::fail("Calling stop on an instance of SessionRunner in state FINISHED."); break;
    }
}

std::optional<std::string> SessionRunner::getInputPlayData() const {
    return gameRunner ? gameRunner->getInputPlayData() : std::nullopt;
}

std::optional<PlayDataLines> SessionRunner::getCustomPlayData() const {
    return gameRunner ? gameRunner->getCustomPlayData() : std::nullopt;
}

std::shared_ptr<GameComm> SessionRunner::openChannel() const {
    if (setup.allowExternalCalls) {
        return std::make_shared<GameComm>(platform);
    }
    // In local play the proxy, if there is one, supplies the document for a seed drawn here.
    return std::make_shared<DebugGameComm>(
        platform, setup.proxy ? setup.proxy->getGameData(drawLocalSeed(platform.random), 0, {}) : std::string());
}

void SessionRunner::onResourcesFinished(bool success, std::string_view message) {
    // A remembered stop outranks the result of loading: even a failed load is then reported as
    // SessionStopped.
    if (success && !stopOnLoadFinished) {
        setupIsDue = true;
    } else {
        finish(stopOnLoadFinished ? FinishCode::SessionStopped : FinishCode::FailedLoadingResources, true, message);
    }
}

// The order matters. The first phase to be built makes the ticker, and createOutro uses that
// ticker without a test, which holds because a game has been built by then.
void SessionRunner::setupStates() {
    createIntro();
    createGame();
    // Without a game there is nothing to run, so an intro that was already built is not started
    // either.
    if (!gameRunner) {
        state = State::Finished;
        finish(FinishCode::SessionStopped, true);
        return;
    }
    createOutro();
    state = introRunner ? State::RunningIntro : State::RunningGame;
}

void SessionRunner::createIntro() {
    IntroConfig config = introInput.makeConfig();
    if (auto intro = setup.session->createIntro(config)) {
        auto view = setup.session->createIntroView();
        PhaseParts parts{config, std::move(intro), std::move(view)};
        attachLiveInput(parts, introInput);
        // This reads the phase inside parts, so it has to come before parts is moved into the
        // runner.
        Ticker& sharedTicker = getTickerFor(parts);
        introRunner.emplace(stage, sharedTicker, std::move(parts));
    }
}

void SessionRunner::createGame() {
    if (setup.allowExternalCalls) {
        recorder = std::make_unique<Recorder>(*gameComm, inputFeed);
    } else {
        // The lines are moved out of the setup, so they can be fed to one game only.
        recorder = std::make_unique<BufferingRecorder>(*gameComm, inputFeed, std::move(setup.replay.customPlayData));
    }
    GameConfig config{gameInput.makeConfig(), *recorder, inputFeed};
    auto game = setup.session->createGame(config);
    if (!Debug::check(game != nullptr, "The session must return a non-null value from function 'createGame'.")) {
        return;
    }
    auto view = setup.session->createGameView();
    PhaseParts parts{static_cast<const PhaseConfig&>(config), std::move(game), std::move(view)};
    if (replayRecord) {
        attachReplayedInput(parts);
    } else {
        // Only the game gives the mouse an area of its own; the intro and the outro use the
        // default one.
        attachLiveInput(parts, gameInput, {.width = setup.gameWidth, .height = setup.gameHeight});
    }
    Ticker& sharedTicker = getTickerFor(parts);
    gameRunner.emplace(stage, sharedTicker, std::move(parts), *gameComm, *recorder);
}

void SessionRunner::createOutro() {
    OutroConfig config = outroInput.makeConfig();
    if (auto outro = setup.session->createOutro(config)) {
        auto view = setup.session->createOutroView();
        PhaseParts parts{config, std::move(outro), std::move(view)};
        attachLiveInput(parts, outroInput);
        outroRunner.emplace(stage, *ticker, std::move(parts), *gameComm, platform.delayedCalls);
    }
}

// A phase without listeners for a device gets no reader for it, and the updater in its parts is
// left unset.
void SessionRunner::attachLiveInput(PhaseParts& parts, InputStates& states, InputArea area) const {
    if (const int listeners = parts.config.mouse.listeners; listeners != 0) {
        parts.mouseUpdater = std::make_unique<MouseReader>(platform.input, states.mouse, listeners, area);
    }
    if (const int listeners = parts.config.keyboard.listeners; listeners != 0) {
        parts.keyboardUpdater = std::make_unique<KeyboardReader>(platform.input, states.keyboard, listeners);
    }
}

void SessionRunner::attachReplayedInput(PhaseParts& parts) {
    if (parts.config.mouse.listeners != 0) {
        // Moving the record out leaves replayRecord set but spent, so a second game could not be
        // built from it.
        parts.mouseUpdater = std::make_unique<MouseStateDecoder>(std::move(*replayRecord), gameInput.mouse);
    }
    if (parts.config.keyboard.listeners != 0) {
        parts.keyboardUpdater = std::make_unique<KeyboardStateDecoder>();
    }
}

// The session's one ticker is made for whichever phase comes first.
Ticker& SessionRunner::getTickerFor(const PhaseParts& parts) {
    if (!ticker) {
        // The tick rate and the catch-up limit are taken from the first phase only. With 20 for
        // the intro and 50 for the game, the ticker is made with 20.
        ticker.emplace(setup.timer, *parts.phase, parts.config.tickRate, parts.config.getCatchUpLimit());
    }
    return *ticker;
}

// The tests follow the order of the phases and are not alternatives, so a state set by one is seen
// by the next within the same call.
void SessionRunner::updateState() {
    if (state == State::RunningIntro && introRunner->update()) {
        state = State::RunningGame;
    }
    if (state == State::RunningGame && gameRunner->update()) {
        state = outroRunner ? State::RunningOutro : State::Finished;
        if (!outroRunner) {
            gameComm->gameQuit(0);
            finish(FinishCode::SessionFinished, true);
        }
    }
    if (state == State::RunningOutro && outroRunner->update()) {
        // The state stays RunningOutro, so later frames go on updating the outro; if it answers
        // true again, finish ignores that.
        finish(FinishCode::SessionFinished, false);
    }
}

void SessionRunner::finish(FinishCode code, bool finished, std::string_view message) {
    // The flag is set before the owner is called, so a finish that arrives during the callback is
    // dropped too.
    if (!std::exchange(onFinishedCalled, true)) {
        setup.onFinished(*this, code, finished, message);
    }
}

} // namespace quorvale
