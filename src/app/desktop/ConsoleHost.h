#pragma once

// What the command line makes of a session's host calls: the game-over report in a file, and the commands on a stream,
// one to a line.

#include "app/desktop/Files.h"
#include "skill/comm/GameOverReport.h"

#include <iosfwd>
#include <optional>

namespace quorvale {

class ConsoleHost final : public IHostCallListener {
public:
    // Either may be left out.
    ConsoleHost(const IClock& clock, std::optional<OutputFile> reportFile, std::ostream* commands)
        : report(clock), reportFile(std::move(reportFile)), commands(commands) {}

    // Throws std::runtime_error when something cannot be written.
    void onHostCall(std::string_view name, std::string_view text) override;

private:
    void saveReport() const;
    void print(std::string_view name, std::string_view text) const;

    GameOverReport report;
    std::optional<OutputFile> reportFile;
    std::ostream* commands;
};

} // namespace quorvale
