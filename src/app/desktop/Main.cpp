// The desktop program: the game in a window, or a replay without one. Everything that it is given is checked before
// anything starts.

#include "app/EntryPoint.h"
#include "app/desktop/CommandLine.h"
#include "app/desktop/ConsoleHost.h"
#include "backends/desktop/DesktopBackend.h"
#include "backends/headless/HeadlessBackend.h"
#include "embedded/audioPack.h"

#include <iostream>

namespace quorvale {
namespace {

struct Document {
    std::string text;
    int seed;
};

// Says which file a reader's complaint is about.
template <typename Reader>
auto readFileWith(const std::string& path, Reader reader) {
    // Outside the try, because a message from readFile already begins with the path and would get
    // it twice.
    const std::string content = readFile(path);
    try {
        return reader(content);
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(path + ": " + error.what());
    }
}

Document loadDocument(const CommandLine& line) {
    const auto parse = [&line](const std::string& text) {
        // Parsed here for the seed alone; the text itself goes on to the setup.
        const int seed = GameData(text).randomSeed;
        // Zero counts as no seed. Only a headless run refuses it; a run in a window goes on with
        // 0.
        if (seed == 0 && line.headless) {
            throw std::runtime_error("The game-data document has no usable 'randomseed', so no game can be replayed.");
        }
        return Document{text, seed};
    };
    // A given document wins: the seed from the command line is used only for the debug document
    // below.
    if (line.gameDataPath) {
        return readFileWith(*line.gameDataPath, parse);
    }
    RandomSource random;
    return parse(GameData::getDebugGameData(random, line.seed.value_or(0)));
}

void runHeadless(EntryPoint::Setup setup, std::optional<OutputFile> reportFile) {
    HeadlessBackend backend;
    ConsoleHost host(backend.clock, std::move(reportFile), &std::cout);
    // The host is declared before the game and so destroyed after it, which keeps this pointer
    // valid for as long as the game lives.
    setup.trace = &host;
    const EntryPoint game(backend.getPlatform(), backend.stage, std::move(setup));
    while (game.isRunning()) {
        backend.runFrame(MILLISECONDS_PER_SECOND); // as many ticks as one frame may run
    }
}

void runInWindow(EntryPoint::Setup setup, std::optional<OutputFile> reportFile, int seed) {
    DesktopBackend backend("Quorvale", EntryPoint::WIDTH, EntryPoint::HEIGHT, embedded::audioPack());
    // Without a stream the host prints no commands; it still gathers the report and saves it if
    // there is a file.
    ConsoleHost host(backend.getPlatform().clock, std::move(reportFile), nullptr);
    setup.trace = &host;
    EntryPoint game(backend.getPlatform(), backend.stage, std::move(setup));
    std::cerr << "Seed: " << seed << '\n';
    backend.run();
    // Reached when the window has been closed. An exception from the loop skips it and goes up to
    // start().
    game.stop();
}

// Loads the document, then the replay, then tries the report's path, and only then lets a back end
// be made. A mistake in any of the three therefore ends the program before a window opens.
void run(const CommandLine& line) {
    const Document document = loadDocument(line);
    EntryPoint::Setup setup{.config = line.config, .gameData = document.text, .watched = !line.headless};
    if (line.replayPath) {
        setup.replay = readFileWith(*line.replayPath, Replay::read);
    }
    // Holds an OutputFile only if a path was given, and making it does the trial write.
    std::optional<OutputFile> reportFile(line.reportPath);
    if (line.headless) {
        runHeadless(std::move(setup), std::move(reportFile));
    } else {
        runInWindow(std::move(setup), std::move(reportFile), document.seed);
    }
}

// Turns every outcome into an exit code. A code from the parser passes through as it is, so wrong
// usage ends with 2, while a std::exception from parsing, loading or the game itself is printed to
// standard error and ends with 1.
ExitCode start(int count, const char* const* arguments) {
    try {
        const auto parsed = CommandLine::parse(count, arguments);
        if (const auto* code = std::get_if<ExitCode>(&parsed)) {
            return *code;
        }
        run(std::get<CommandLine>(parsed));
        return ExitCode::Success;
    } catch (const std::exception& error) {
        std::cerr << "quorvale: " << error.what() << '\n';
        return ExitCode::Failure;
    }
}

} // namespace
} // namespace quorvale

int main(int count, char** arguments) {
    return static_cast<int>(quorvale::start(count, arguments));
}
