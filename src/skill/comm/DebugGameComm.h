#pragma once

// The local substitute for the page: it answers with a fixed document, keeps what it is told, and sends nothing.

#include "skill/comm/GameComm.h"
#include "skill/comm/GameOverReport.h"

namespace quorvale {

class DebugGameComm final : public GameComm {
public:
    DebugGameComm(const Platform& platform, std::string gameData)
        : GameComm(platform), gameData(std::move(gameData)), report(platform.clock) {}

    const std::vector<PlayDataEntry>& getPlayDataEntries() const { return report.getEntries(); }

    // The game-over report.
    std::string getPlayData() const { return report.toXml(); }

private:
    std::optional<PageAnswer> deliver(std::string_view name, std::string_view text) override {
        if (name == HostCall::GET_GAME_DATA) {
            return PageAnswer{.success = true, .message = gameData};
        }
        report.onHostCall(name, text);
        return std::nullopt;
    }

    void addExternalCallback(std::string /*name*/, TextCallback /*callback*/) override {}

    std::string gameData;
    GameOverReport report;
};

} // namespace quorvale
