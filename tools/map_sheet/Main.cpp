// quorvale-map-sheet: draws one bank of map files, or all of them, as a contact sheet.

#include "map_sheet/MapSheet.h"
#include "maps/MapFile.h"

#include <CLI/CLI.hpp>

#include <cstddef>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <iostream>
#include <optional>
#include <vector>

namespace quorvale {
namespace {

// Four columns at 0.65 make 2.6 board widths and ten at 0.3 make 3, so both sheets come out
// similarly wide.
constexpr MapSheetLayout ONE_BANK{.columns = 4, .scale = 0.65};
constexpr MapSheetLayout ALL_BANKS{.columns = 10, .scale = 0.3};

void writeSheet(const std::filesystem::path& folder, std::optional<std::size_t> onlyBank,
                const std::filesystem::path& output) {
    // The records collected below point into these banks, which must therefore live until the
    // sheet is drawn.
    const MapFileBanks banks = readBanks(folder);
    std::vector<MapRecord> maps;
    for (std::size_t bank = 0; bank < banks.size(); ++bank) {
        // Banks count from 1 on the command line but from 0 in the array, so --bank 3 picks index
        // 2.
        if (!onlyBank || *onlyBank == bank + 1) {
            for (const MapFile& file : banks[bank]) {
                maps.push_back(file.record());
            }
        }
    }
    // Reached when the folder has no banks or the chosen one is empty.
    if (maps.empty()) {
        throw MapError(folder.string() + ": no maps to draw");
    }
    drawMapSheet(maps, onlyBank ? ONE_BANK : ALL_BANKS).writePng(output);
}

int run(int argc, char** argv) {
    std::filesystem::path folder;
    std::filesystem::path output;
    std::optional<std::size_t> bank;

    CLI::App app("Draws Quorvale's maps from their collision shapes, with paths and names.");
    app.add_option("maps", folder, "The map folder")->required()->check(CLI::ExistingDirectory);
    app.add_option("--output", output, "The PNG to write")->required();
    app.add_option("--bank", bank, "Only this bank, drawn larger")->check(CLI::Range(std::size_t{1}, MAP_BANK_COUNT));
    // The macro returns from run() with CLI11's own exit code after a usage error or --help, so
    // nothing is read or drawn then.
    CLI11_PARSE(app, argc, argv);

    writeSheet(folder, bank, output);
    return EXIT_SUCCESS;
}

} // namespace
} // namespace quorvale

// Errors from reading, drawing or writing all end here as one line and a failing exit code.
int main(int argc, char** argv) {
    try {
        return quorvale::run(argc, argv);
    } catch (const std::exception& error) {
        std::cerr << "quorvale-map-sheet: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
