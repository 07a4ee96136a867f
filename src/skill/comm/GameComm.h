#pragma once

// A session's only channel to the page that hosts it. The calls have an order: getGameData, gameStart, any play data,
// gameEnd, gameQuit. One that is out of order fails an assertion and is made all the same.
//
// A quit that has to wait must reach the host even if the session is gone by then, so a channel is always held by a
// shared pointer and the pending quit holds one too. Listeners are not owned: they leave before they go.

#include "platform/Platform.h"
#include "skill/comm/HostCall.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorvale {

class GameComm : public std::enable_shared_from_this<GameComm> {
public:
    enum class State { NotStarted, Started, Ended, Quit };
    using TextCallback = std::function<void(std::string_view text)>;

    static constexpr double DEFAULT_QUIT_DELAY = 2;

    explicit GameComm(const Platform& platform) : platform(platform) {}
    virtual ~GameComm() = default;

    bool isAvailable() const { return platform.page.isAvailable(); }
    State getState() const { return currentState; }

    // A listener may remove itself while it is being called.
    void addListener(IHostCallListener& listener) { listeners.push_back(&listener); }
    void removeListener(const IHostCallListener& listener);

    // Throws std::runtime_error when the host has no document to give.
    std::string getGameData();

    void gameStart();
    void addPlayData(std::string_view text);
    void gameEnd(int score);

    // Goes out once minQuitDelay seconds have passed on the wall clock since gameEnd.
    void gameQuit(double minQuitDelay = DEFAULT_QUIT_DELAY);

    // No host takes these two, so each fails an assertion.
    void sendErrorReport(std::string_view text);
    static void sendRequest(std::string_view text, const TextCallback& callback = {});

protected:
    // The single seam to the page.
    virtual std::optional<PageAnswer> deliver(std::string_view name, std::string_view text);

    // The page may call the function under that name for as long as the channel lives.
    virtual void addExternalCallback(std::string name, TextCallback callback);

    // Where a channel whose host takes requests would prepare for the responses, and receive them.
    virtual void initRequestHandling() {}
    virtual void onRequestResponse(std::string_view /*response*/) {}

    void quit() { callExternal(HostCall::GAME_QUIT); }

private:
    std::optional<PageAnswer> callExternal(std::string_view name, std::string_view text = {});

    Platform platform;
    State currentState = State::NotStarted;
    double gameEndTime = -1;
    std::vector<IHostCallListener*> listeners;
    std::vector<Subscription> externalCallbacks;
};

} // namespace quorvale
