// Renders scores into one Ogg Vorbis file for each sound, and packs those files for the program to embed.

#include "Recording.h"
#include "ScoreReader.h"
#include "Synthesiser.h"
#include "sound/SoundPack.h"

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <set>
#include <span>
#include <sstream>

namespace quorvale {
namespace {

using Path = std::filesystem::path;

// The soundfont, the folder and the pack file come first; the scores start at index 3.
constexpr std::size_t ARGUMENTS_BEFORE_SCORES = 3;

// Binary mode matters because this reads Ogg files as well as scores, and their bytes must arrive
// unchanged.
std::stringstream contentsOf(const Path& file) {
    const std::ifstream input(file, std::ios::binary);
    if (!input) {
        throw std::runtime_error(file.string() + ": cannot read the file");
    }
    std::stringstream contents;
    contents << input.rdbuf();
    return contents;
}

// Names must be unique across all the files together, since a name becomes both a file name in the
// folder and an entry in the pack. A repeated one would overwrite the earlier sound's file.
std::vector<Score> readAllScores(std::span<const Path> files) {
    std::vector<Score> scores;
    std::set<std::string> names;
    for (const Path& file : files) {
        std::stringstream text = contentsOf(file);
        for (Score& score : readScores(text, file.string())) {
            if (!names.insert(score.name).second) {
                throw ScoreError(score.line, "there is already a sound '" + score.name + "'");
            }
            scores.push_back(std::move(score));
        }
    }
    return scores;
}

// Performs, masters and encodes one score at a time, while the pack grows in memory.
void renderAll(const std::vector<Score>& scores, const Path& soundfont, const Path& folder, const Path& packFile) {
    std::filesystem::create_directories(folder);
    Synthesiser synthesiser(soundfont);
    std::ostringstream pack;
    for (const Score& score : scores) {
        const Path file = folder / (score.name + ".ogg");
        writeOggVorbis(master(synthesiser.perform(score), score), file);
        // Reads back the file just written, so the pack holds the same bytes as the folder.
        appendToSoundPack(pack, score.name, contentsOf(file).str());
    }
    // Written last, so that a failed run leaves nothing that a build would take for finished.
    if (!(std::ofstream(packFile, std::ios::binary) << pack.str() << std::flush)) {
        throw std::runtime_error(packFile.string() + ": cannot write the file");
    }
}

} // namespace
} // namespace quorvale

int main(int argc, char** argv) {
    using namespace quorvale;
    try {
        const std::vector<Path> arguments(argv + 1, argv + argc);
        // Three arguments leave no score to render, so they are refused too.
        if (arguments.size() <= ARGUMENTS_BEFORE_SCORES) {
            throw std::runtime_error("usage: quorvale-audio SOUNDFONT OGG_FOLDER PACK SCORE...");
        }
        // Every score is read before the soundfont is loaded, so a mistake in the last file stops
        // the run before any rendering.
        const std::vector<Score> scores = readAllScores(std::span(arguments).subspan(ARGUMENTS_BEFORE_SCORES));
        renderAll(scores, arguments[0], arguments[1], arguments[2]);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
