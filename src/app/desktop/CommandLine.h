#pragma once

// What the command line asks for.

#include "skill/framework/MainConfig.h"

#include <optional>
#include <string>
#include <variant>

namespace quorvale {

enum class ExitCode { Success = 0, Failure = 1, WrongUsage = 2 };

struct CommandLine {
    std::optional<int> seed;
    std::optional<std::string> gameDataPath;
    std::optional<std::string> replayPath;
    std::optional<std::string> reportPath;
    MainConfig config;
    bool headless = false;

    // An exit code when there is nothing to run: the help, the version or the complaint has been printed then.
    static std::variant<CommandLine, ExitCode> parse(int count, const char* const* arguments);
};

} // namespace quorvale
