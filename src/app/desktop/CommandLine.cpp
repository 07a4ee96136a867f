/*
 * Turns the program's arguments into a CommandLine, or into an exit code when there is nothing to
 * play. The parser only collects the seed and the options as texts; they are converted after it
 * has finished, by the number rules of this code. Errors from both stages end in parse(), which
 * prints a single complaint and returns WrongUsage.
 */
#include "app/desktop/CommandLine.h"

#include "app/EntryPoint.h"
#include "util/NumberText.h"

#include <CLI/CLI.hpp>

#include <climits>
#include <iostream>

namespace quorvale {
namespace {

// A document's lenient rule takes a lone minus for 0 and wraps a number that is too large; here both stay texts.
Value readExactValue(const std::string& text) {
    const Value value = readValue(text);
    // An int is kept only if it equals the number that the text spells. So 2147483648, which does
    // not fit, stays a text, and readSeed() refuses it.
    return std::holds_alternative<int>(value) && asReal(value) != readWholeNumber(text) ? text : value;
}

// The parser's own conversion would read "010" as octal.
int readSeed(const std::string& text) {
    const Value value = readExactValue(text);
    const int* seed = std::get_if<int>(&value);
    if (seed == nullptr || *seed < 1) {
        throw std::invalid_argument("--seed takes a whole number from 1 to " + std::to_string(INT_MAX) + ".");
    }
    return *seed;
}

FieldValues readOptions(const std::vector<std::string>& assignments) {
    FieldValues options;
    for (const std::string& assignment : assignments) {
        // Only the first equals sign separates, so "a=b=c" gives the name "a" and the value "b=c".
        // Repeated names are all kept, in order.
        const std::size_t equals = assignment.find('=');
        if (equals == std::string::npos) {
            throw std::invalid_argument("--option takes NAME=VALUE, not '" + assignment + "'.");
        }
        options.emplace_back(assignment.substr(0, equals), readExactValue(assignment.substr(equals + 1)));
    }
    return options;
}

ExitCode complain(const std::exception& error) {
    std::cerr << "quorvale: " << error.what() << " (see --help)\n";
    return ExitCode::WrongUsage;
}

} // namespace

std::variant<CommandLine, ExitCode> CommandLine::parse(int count, const char* const* arguments) {
    CommandLine line;
    std::optional<std::string> seed;
    std::vector<std::string> options;

    CLI::App app("Quorvale: shoot through the pegs and light five buckets, level after level, in four minutes.",
                 "quorvale");
    app.set_version_flag("--version", "quorvale " QUORVALE_VERSION);
    auto* seedFlag = app.add_option("--seed", seed, "Play the built-in document with this seed")->type_name("N");
    app.add_option("--game-data", line.gameDataPath, "Play this game-data document")
        ->type_name("FILE")
        ->excludes(seedFlag);
    auto* replayFlag =
        app.add_option("--replay", line.replayPath, "Replay an input record or a report; needs --seed or --game-data")
            ->type_name("FILE");
    app.add_option("--report", line.reportPath, "Write the game-over report when the game ends")->type_name("FILE");
    // An option that fills a vector would otherwise also take the words after its value; this way
    // each value needs its own --option.
    app.add_option("--option", options, "Set a start-up option, such as maintainAspectRatio=true")
        ->type_name("NAME=VALUE")
        ->allow_extra_args(false);
    app.add_flag("--headless", line.headless, "Replay without a window and print the host commands")->needs(replayFlag);

    try {
        app.parse(count, arguments);
        // Checked by hand because either of two options will do, while needs() demands the one it
        // is given.
        if (line.replayPath && !seed && !line.gameDataPath) {
            throw std::invalid_argument("--replay requires --seed or --game-data");
        }
        if (seed) {
            line.seed = readSeed(*seed);
        }
        // Runs even without options, for the default configuration, and a wrong option throws into
        // the last handler below.
        line.config = EntryPoint::createConfig(readOptions(options));
        return line;
    } catch (const CLI::Success& request) {
        // Requests such as --help and --version arrive as exceptions too. Success derives from
        // ParseError, so its handler must stand first, or they would be reported as wrong usage.
        app.exit(request);
        return ExitCode::Success;
    } catch (const CLI::ParseError& error) {
        return complain(error);
    } catch (const std::invalid_argument& error) {
        return complain(error);
    }
}

} // namespace quorvale
