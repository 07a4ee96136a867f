/*
 * Carries a session's calls to the host page and keeps track of how far the session has come. Each
 * call goes through callExternal, which tells the listeners first and then hands it to deliver,
 * the step that a subclass can replace. The order of calls is checked against currentState, which
 * moves on only after the call is made, so listeners still see the earlier state.
 */
#include "skill/comm/GameComm.h"

#include "debug/Debug.h"

#include <algorithm>
#include <stdexcept>

namespace quorvale {

// Searches from the end, so for a listener added twice the latest entry goes.
void GameComm::removeListener(const IHostCallListener& listener) {
    const auto last = std::find(listeners.rbegin(), listeners.rend(), &listener);
    if (last != listeners.rend()) {
        // A reverse iterator's base lies one element further on, hence the step before converting.
        listeners.erase(std::next(last).base());
    } else {
        Debug::check(listeners.empty(), "Argument 'listener' must be a currently added listener function.");
    }
}

std::string GameComm::getGameData() {
    const std::optional<PageAnswer> answer = callExternal(HostCall::GET_GAME_DATA);
    if (!answer) {
        throw std::runtime_error("External call 'getGameData' failed.");
    }
    // As in the page's own comparison, whatever reads as the number 0 is false.
    if (answer->success && asReal(*answer->success) == 0) {
        throw std::runtime_error("External call 'getGameData' response object property 'success' is false.");
    }
    if (!answer->message) {
        throw std::runtime_error("External call 'getGameData' response object property 'message' is null.");
    }
    return *answer->message;
}

void GameComm::gameStart() {
    Debug::check(currentState == State::NotStarted, "gameStart has already been called.");
    callExternal(HostCall::GAME_START);
    currentState = State::Started;
}

void GameComm::addPlayData(std::string_view text) {
    Debug::check(currentState == State::Started,
                 "addPlayData can only be called after gameStart has been called and before gameEnd is called.");
    Debug::check(!text.empty(), "Play data argument must be of length 1 or greater.");
    callExternal(HostCall::PLAY_DATA, text);
}

void GameComm::gameEnd(int score) {
    Debug::check(currentState == State::Started,
                 "gameEnd can only be called after gameStart has been called and before gameQuit is called.");
    callExternal(HostCall::GAME_END, std::to_string(score));
    // In milliseconds, and taken after the call, so time spent by listeners or the page does not
    // shorten the wait in gameQuit.
    gameEndTime = platform.clock.getWallTime();
    currentState = State::Ended;
}

void GameComm::gameQuit(double minQuitDelay) {
    Debug::check(currentState == State::Ended, "gameQuit can only be called after gameEnd has been called.");
    Debug::check(minQuitDelay >= 0, "Argument 'minQuitDelay' must be 0 or greater.");

    // With a delay of 2 seconds and 500 ms gone since gameEnd, 1500 ms are left.
    const double delay = minQuitDelay * MILLISECONDS_PER_SECOND - (platform.clock.getWallTime() - gameEndTime);
    if (delay > 0) {
        // shared_from_this throws std::bad_weak_ptr if no shared pointer holds the channel.
        platform.delayedCalls.schedule(delay, [self = shared_from_this()] { self->quit(); });
    } else {
        quit();
    }
    // Set even while the quit is still waiting, so a second gameQuit fails the assertion above.
    currentState = State::Quit;
}

void GameComm::sendErrorReport(std::string_view text) {
    Debug::fail("Error reporting is not yet implemented on the server side.");
    callExternal(HostCall::ERROR_DATA, text);
}

void GameComm::sendRequest(std::string_view /*text*/, const TextCallback& /*callback*/) {
    Debug::fail("Request sending is not yet implemented.");
}

// Only the request for game data brings back an answer; everything else is a one-way command, and
// its empty result does not mean failure.
std::optional<PageAnswer> GameComm::deliver(std::string_view name, std::string_view text) {
    if (name == HostCall::GET_GAME_DATA) {
        return platform.page.call(name);
    }
    platform.page.command(name, text);
    return std::nullopt;
}

void GameComm::addExternalCallback(std::string name, TextCallback callback) {
    // The page's calls all arrive with the name of the function wanted, so each callback has to
    // pick out its own. The subscription is kept in the channel to last as long as it does.
    externalCallbacks.push_back(platform.page.calledByPage.subscribe(
        [name = std::move(name), callback = std::move(callback)](std::string_view called, std::string_view text) {
            if (called == name) {
                callback(text);
            }
        }));
}

std::optional<PageAnswer> GameComm::callExternal(std::string_view name, std::string_view text) {
    // Goes over a copy, since a removal would upset the iteration. A listener removed by another
    // during the round is still called, so it has to exist until the round is over.
    for (IHostCallListener* listener : std::vector(listeners)) {
        listener->onHostCall(name, text);
    }
    return deliver(name, text);
}

} // namespace quorvale
