// Any text as the file of a replay. What is accepted must be safe to print, and come back from a report unchanged.

#include "Fuzzing.h"
#include "backends/headless/HeadlessBackend.h"
#include "skill/comm/GameOverReport.h"
#include "skill/framework/Replay.h"

#include <algorithm>

namespace quorvale {
namespace {

std::string reportOf(const Replay& replay) {
    const SimulatedClock clock;
    GameOverReport report(clock);
    report.onHostCall(HostCall::GAME_START, {});
    for (const std::string& line : replay.customPlayData) {
        report.onHostCall(HostCall::PLAY_DATA, line);
    }
    report.onHostCall(HostCall::PLAY_DATA, replay.inputPlayData);
    report.onHostCall(HostCall::GAME_END, "0");
    return report.toXml();
}

} // namespace

void fuzz(std::string_view input) {
    if (const auto replay = unlessRefused([&] { return Replay::read(input); })) {
        const auto& lines = replay->customPlayData;
        require(std::all_of(lines.begin(), lines.end(), isOneLine), "no entry can forge a host command");

        const Replay again = Replay::read(reportOf(*replay));
        require(again.inputPlayData == replay->inputPlayData && again.customPlayData == lines,
                "a report gives its entries back");
    }
}

} // namespace quorvale
