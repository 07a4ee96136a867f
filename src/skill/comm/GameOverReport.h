#pragma once

// What a host would keep of a game: its play data and its score, gathered from the session's commands and rendered as
// XML. The last entry of a finished game is its input record, so a report is enough to play the game again.

#include "platform/IClock.h"
#include "skill/comm/HostCall.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorvale {

struct PlayDataEntry {
    int id; // from 1
    DateTime time;
    std::string data;
};

class GameOverReport final : public IHostCallListener {
public:
    explicit GameOverReport(const IClock& clock) : clock(clock) {}

    void onHostCall(std::string_view name, std::string_view text) override;

    const std::vector<PlayDataEntry>& getEntries() const { return entries; }
    std::string toXml() const;

    // The texts of a report's entries, in order. Throws std::runtime_error for anything that is not a report.
    static std::vector<std::string> readEntries(std::string_view xml);

private:
    DateTime now() const { return clock.toLocalTime(clock.getWallTime()); }

    const IClock& clock;
    bool started = false;
    std::vector<PlayDataEntry> entries;
    std::optional<DateTime> endTime;
    int score = -1;
};

} // namespace quorvale
