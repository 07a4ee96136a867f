/*
 * Drives sessions from the display's frame event. Starts and stops pass through a command queue
 * that is emptied at the beginning of a frame, before the active session is updated. A session
 * reports its end through onSessionFinished, which only sets a flag or queues a command, so the
 * session is not destroyed inside its own callback.
 */
#include "skill/framework/MainController.h"

#include "debug/Debug.h"

namespace quorvale {

MainController::MainController(const Platform& platform, DisplayObjectContainer& stage, MainSetup setup,
                               std::deque<Command> commands, std::optional<Replay> replay)
    : platform(platform),
      stage(stage),
      setup(std::move(setup)),
      commands(std::move(commands)),
      systemTimer(platform.clock),
      timer(systemTimer),
      scaler(timer) {
    Debug::check(this->setup.createClientSession != nullptr, "Argument 'clientSessionClass' must not be null.");
    if (replay) {
        startSession(std::move(*replay));
    }
    // Subscribed last: if starting the replay throws, no frame callback has been registered.
    enterFrame = platform.display.enterFrame.subscribe([this] { onEnterFrame(); });
}

void MainController::stopSession() {
    if (activeSession) {
        activeSession->stop();
        activeSession.reset();
    }
}

void MainController::onEnterFrame() {
    timer.update();
    while (!commands.empty()) {
        const Command command = commands.front();
        // Removed before it runs, so a command that throws is not repeated in the next frame.
        commands.pop_front();
        executeCommand(command);
    }
    if (activeSession) {
        activeSession->update();
    }
    if (activeSessionIsSpent) {
        activeSession.reset();
    }
}

void MainController::executeCommand(Command command) {
    if (command == Command::StartSession) {
        stopSession();
        startSession({});
    } else if (activeSession && setup.config.replayStoppedSession) {
        activeSession->stop();
        // The session must be stopped first, since a game's record is made when its runner ends.
        // Both values are copied into the new Replay before startSession drops the old session.
        startSession({activeSession->getInputPlayData().value_or(""),
                      activeSession->getCustomPlayData().value_or(PlayDataLines())});
    } else {
        stopSession();
    }
}

void MainController::startSession(Replay replay) {
    // The old session goes before the new one is made, so if a factory or the constructor throws,
    // none is left. Clearing the flag matters too: stopping the old session may have set it, and
    // onEnterFrame would then drop the new one.
    activeSession.reset();
    activeSessionIsSpent = false;
    if (!setup.createClientSession) {
        return;
    }
    activeSession = std::make_unique<SessionRunner>(
        platform, stage,
        SessionRunner::Setup{
            .gameWidth = setup.config.gameWidth,
            .gameHeight = setup.config.gameHeight,
            .session = setup.createClientSession(),
            .proxy = setup.createProxy ? setup.createProxy() : nullptr,
            .timer = scaler,
            .onFinished = [this](const SessionRunner&, SessionRunner::FinishCode, bool finished,
                                 std::string_view) { onSessionFinished(finished); },
            .allowExternalCalls = !setup.config.local,
            .replay = std::move(replay),
            .trace = setup.trace,
        });
}

void MainController::onSessionFinished(bool finished) {
    if (finished) {
        activeSessionIsSpent = true;
    } else if (setup.config.stopFinishedSession) {
        // Queued during the session's update, this runs in the next frame.
        commands.push_back(Command::StopSession);
    }
}

} // namespace quorvale
