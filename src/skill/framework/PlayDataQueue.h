#pragma once

// The input texts of the current tick, oldest first: the recorder fills it and the game empties it.

#include "debug/Debug.h"
#include "input/IRecorder.h"

#include <algorithm>
#include <deque>

namespace quorvale {

class PlayDataQueue final : public IPlayDataFeed {
public:
    // Starts with that many absent entries.
    explicit PlayDataQueue(int length = 0) : texts(std::max(length, 0)) {
        Debug::check(length >= 0, "Argument 'length' must not have a negative value.");
    }

    int size() const override { return static_cast<int>(texts.size()); }
    bool isEmpty() const override { return texts.empty(); }
    std::optional<std::string> peek() const override { return isEmpty() ? std::nullopt : texts.front(); }

    std::optional<std::string> pop() override {
        std::optional<std::string> oldest = peek();
        if (!isEmpty()) {
            texts.pop_front();
        }
        return oldest;
    }

    void push(std::string_view text) { texts.emplace_back(text); }
    void clear() { texts.clear(); }

private:
    std::deque<std::optional<std::string>> texts;
};

} // namespace quorvale
