#pragma once

// An event with any number of listeners, called in the order in which they subscribed.
// A subscription owns its listener, so either side may go first, and a listener may subscribe or unsubscribe anyone,
// itself included, while it is being called.

#include <functional>
#include <memory>
#include <vector>

namespace quorvale {

// Listening lasts as long as this handle does.
using Subscription = std::shared_ptr<void>;

template <typename... Arguments>
class Signal {
public:
    using Listener = std::function<void(Arguments...)>;

    [[nodiscard]] Subscription subscribe(Listener listener) {
        auto owned = std::make_shared<Listener>(std::move(listener));
        listeners.push_back(owned);
        return owned;
    }

    // Must not be called from one of its own listeners. Those that subscribe meanwhile hear the next event.
    void emit(Arguments... arguments) {
        std::erase_if(listeners, [](const auto& listener) { return listener.expired(); });
        for (std::size_t i = 0, count = listeners.size(); i < count; ++i) {
            if (const auto listener = listeners[i].lock()) {
                (*listener)(arguments...);
            }
        }
    }

private:
    std::vector<std::weak_ptr<Listener>> listeners;
};

} // namespace quorvale
