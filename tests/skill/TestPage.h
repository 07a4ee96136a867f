#pragma once

// A page that answers as it is told to and notes every call, with the time.

#include "platform/IClock.h"
#include "platform/IPageBridge.h"

#include <map>
#include <string>
#include <vector>

namespace quorvale {

using Texts = std::vector<std::string>;

struct TestPage : IPageBridge {
    explicit TestPage(const IClock& clock) : clock(clock) {}

    bool isAvailable() const override { return true; }

    std::optional<PageAnswer> call(std::string_view name) override {
        command(name, "");
        return answer;
    }

    void command(std::string_view name, std::string_view text) override {
        heard.push_back(std::string(name).append(text.empty() ? "" : " ").append(text));
        times[std::string(name)] = clock.getMilliseconds();
    }

    const IClock& clock;
    std::optional<PageAnswer> answer = PageAnswer{true, "document"};
    Texts heard;
    std::map<std::string, double> times;
};

} // namespace quorvale
