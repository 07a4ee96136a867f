// quorvale-art: builds the art from its sources, and makes pictures for reviewing it. See docs/assets.md.

#include "art/ClipPreview.h"
#include "art/ContactSheet.h"
#include "art/PackWriter.h"
#include "art/Parallel.h"
#include "art/Sources.h"
#include "embedded/font.h"

#include <CLI/CLI.hpp>

#include <fstream>
#include <iomanip>
#include <iostream>

namespace quorvale::art {
namespace {

namespace fs = std::filesystem;

constexpr int MAX_ZOOM = 16;
constexpr int DEFAULT_SHEET_WIDTH = 1500;

// One set of values serves all the subcommands, and some fields change roles: images is the folder
// that 'build' writes and 'sheet' reads, and pack is the file that 'build' writes and 'clip'
// reads.
struct Options {
    std::string sources;
    std::vector<std::string> only;
    std::string images;
    std::string pack;
    std::vector<std::string> patterns;
    std::string output;
    ClipPreview preview;
    std::string changesFile;
    int zoom = 1;
    int width = DEFAULT_SHEET_WIDTH;
};

// Sums the costs by recipe file, so a file with several images gets one line, and the map sorts
// the lines by path. The sum relies on pack.imageCosts having the order of imageRecipes(), because
// the two are matched by index alone.
void printCosts(const Sources& sources, const Pack& pack, const fs::path& folder) {
    constexpr int COLUMN = 9;
    std::map<fs::path, int> costs;
    for (std::size_t index = 0; index < pack.imageCosts.size(); ++index) {
        costs[sources.imageRecipes()[index].file] += pack.imageCosts[index];
    }
    for (const auto& [file, cost] : costs) {
        std::cout << std::setw(COLUMN) << cost << "  " << file.lexically_relative(folder).string() << '\n';
    }
    std::cout << std::setw(COLUMN) << pack.bytes.size() << "  bytes for " << pack.imageCosts.size() << " images and "
              << sources.clipDefinitions().size() << " clips\n";
}

void writeFile(const std::string& file, const std::vector<std::uint8_t>& bytes) {
    std::ofstream stream(file, std::ios::binary);
    std::ranges::copy(bytes, std::ostreambuf_iterator<char>(stream));
    // A file that could not be opened leaves the stream failed, and flushing pushes out what is
    // still buffered, so this one test covers both.
    if (!stream.flush()) {
        throw ArtError("cannot write " + file);
    }
}

void build(const Options& options) {
    const Sources sources(options.sources, options.only);
    const std::vector<Image> images = sources.renderImages();
    if (!options.images.empty()) {
        // The folder has to exist before the tasks start, as they go straight to writing their
        // files into it.
        fs::create_directories(options.images);
        forEachInParallel(images.size(), [&](std::size_t index) {
            images[index].canvas.writePng(fs::path(options.images) / (images[index].name + ".png"));
        });
    }
    // The pack is made even when no file is asked for, because the printed costs come from it.
    const Pack pack = writePack(images, sources.clipDefinitions());
    if (!options.pack.empty()) {
        writeFile(options.pack, pack.bytes);
    }
    printCosts(sources, pack, options.sources);
}

// Takes its own copy of the options, so the changes read from the file join those of --set without
// altering the caller's list. They are added after the ones from the command line, one to a line,
// with blank lines skipped.
void previewClip(Options options) {
    std::ifstream changes(options.changesFile);
    for (std::string line; std::getline(changes, line);) {
        if (!line.empty()) {
            options.preview.changes.push_back(line);
        }
    }
    std::ifstream stream(options.pack, std::ios::binary);
    const std::vector<std::uint8_t> pack(std::istreambuf_iterator<char>(stream), {});
    ArtLibrary art(pack, embedded::font());
    options.preview.render(art).writePng(options.output);
}

void addBuild(CLI::App& app, Options& options) {
    // The app owns the subcommand, so the reference stays good after this function returns. The
    // options are bound by reference too: parsing writes straight into the caller's struct.
    CLI::App& command = *app.add_subcommand("build", "Pose the drawings into images and bake the clips");
    command.add_option("sources", options.sources, "The art folder")->required()->check(CLI::ExistingDirectory);
    command.add_option("--only", options.only, "Only the recipes whose path in the folder begins so");
    command.add_option("--images", options.images, "A folder for every image as a PNG");
    command.add_option("--pack", options.pack, "A file for the pack that the game embeds");
    // The callback runs during parsing, long after this function has returned. That works because
    // options is itself a reference, so the lambda reaches the struct in run() and no local
    // variable.
    command.callback([&] { build(options); });
}

void addSheet(CLI::App& app, Options& options) {
    CLI::App& command = *app.add_subcommand("sheet", "Lay built images out on a contact sheet");
    command.add_option("images", options.images, "The folder of PNGs")->required()->check(CLI::ExistingDirectory);
    command.add_option("patterns", options.patterns, "Names, with * ? and [...]")->required();
    command.add_option("--output", options.output, "The PNG to write")->required();
    // The checks run while parsing, before the callback, so makeContactSheet gets a zoom from 1 to
    // 16 and a positive width.
    command.add_option("--zoom", options.zoom, "How many times to enlarge")->check(CLI::Range(1, MAX_ZOOM));
    command.add_option("--width", options.width, "Where rows break, in pixels")->check(CLI::PositiveNumber);
    command.callback([&] {
        makeContactSheet(options.images, options.patterns, options.zoom, options.width).writePng(options.output);
    });
}

void addClip(CLI::App& app, Options& options) {
    CLI::App& command = *app.add_subcommand("clip", "Play a clip of a pack and show some of its frames");
    ClipPreview& preview = options.preview;
    command.add_option("pack", options.pack, "A pack from 'build'")->required()->check(CLI::ExistingFile);
    command.add_option("name", preview.clip, "The clip")->required();
    command.add_option("--output", options.output, "The PNG to write")->required();
    // The delimiter splits "1,30,60" into three frames, and the check applies to each of them.
    command.add_option("--frames", preview.frames, "Such as 1,30,60")->delimiter(',')->check(CLI::PositiveNumber);
    command.add_option("--set", preview.changes, "[FRAME ]PATH=TEXT or [FRAME ]PATH:PROPERTY=NUMBER");
    command.add_option("--set-from", options.changesFile, "A file of such changes, one a line")
        ->check(CLI::ExistingFile);
    command.add_option("--columns", preview.columns, "Frames to a row")->check(CLI::PositiveNumber);
    command.add_option("--zoom", preview.zoom, "How many times to enlarge")->check(CLI::Range(1, MAX_ZOOM));
    command.callback([&] { previewClip(options); });
}

// The options must live in this function until parsing is over, since the subcommands hold
// references to them and do their work inside the parse. The macro handles CLI11's own parse
// errors and returns their exit code from here; other exceptions from a command pass on to main().
int run(int argc, char** argv) {
    CLI::App app("Builds Quorvale's art and makes pictures for reviewing it.");
    app.require_subcommand(1);
    Options options;
    addBuild(app, options);
    addSheet(app, options);
    addClip(app, options);
    CLI11_PARSE(app, argc, argv);
    return EXIT_SUCCESS;
}

} // namespace
} // namespace quorvale::art

int main(int argc, char** argv) {
    try {
        return quorvale::art::run(argc, argv);
    } catch (const std::exception& error) {
        // Failures inside a command end up here, so they give one line on the error stream and a
        // failing exit code.
        std::cerr << "quorvale-art: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
