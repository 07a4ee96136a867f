#pragma once

// Input that is not the pointer's. A game records a text; it becomes a play-data line, stamped with the tick, that
// goes to the host. Texts recorded as input also enter the feed, which the game has to empty within the same tick.

#include <optional>
#include <string>
#include <string_view>

namespace quorvale {

class IRecorder {
public:
    virtual ~IRecorder() = default;
    virtual void addInput(std::string_view text) = 0;
    virtual void addSyncCheck(std::string_view text) = 0;
    virtual void addLogMessage(std::string_view text) = 0;
};

class IPlayDataFeed {
public:
    virtual ~IPlayDataFeed() = default;
    virtual int size() const = 0;
    virtual bool isEmpty() const = 0;

    // The oldest text.
    virtual std::optional<std::string> pop() = 0;
    virtual std::optional<std::string> peek() const = 0;
};

} // namespace quorvale
