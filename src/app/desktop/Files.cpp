/*
 * Loads a whole file into memory under a size cap, and replaces a file by filling a sibling and
 * renaming it over the target. Building the output already makes and removes an empty sibling, so
 * a bad path shows before there is anything to save; each later write makes a sibling of its own.
 * Failures end in two helpers that throw, one of which reads errno and so has to be called
 * straight after the step that failed.
 */
#include "app/desktop/Files.h"

#include "util/Text.h"

#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <random>
#include <stdexcept>

namespace quorvale {
namespace {

namespace fs = std::filesystem;

// Many times the longest report that a game can write. It bounds the memory and the time that a stranger's file costs.
constexpr std::size_t LARGEST_MEGABYTES = 16;
constexpr std::size_t MEGABYTE = 1 << 20;

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

[[noreturn]] void fail(const std::string& path, const std::string& reason) {
    throw std::runtime_error(path + ": " + reason + ".");
}

[[noreturn]] void failToWrite(const std::string& path, const fs::path& leftover) {
    // Taken before the removal, which may set errno itself.
    const std::string reason = std::strerror(errno);
    std::remove(leftover.c_str());
    fail(path, "Cannot be written: " + reason);
}

} // namespace

std::string readFile(const std::string& path) {
    const File file(std::fopen(path.c_str(), "rb"), std::fclose);
    std::string content;
    std::array<char, BUFSIZ> block{};
    while (file && std::feof(file.get()) == 0 && std::ferror(file.get()) == 0) {
        content.append(block.data(), std::fread(block.data(), 1, block.size(), file.get()));
        // Checked after each block, so a file without end stops here too. The limit is 16 *
        // 1048576 = 16777216 bytes, and a file of exactly that size passes.
        if (content.size() > LARGEST_MEGABYTES * MEGABYTE) {
            fail(path, "The file is larger than " + std::to_string(LARGEST_MEGABYTES) + " MB");
        }
    }
    if (!file || std::ferror(file.get()) != 0) {
        fail(path, std::strerror(errno));
    }
    if (trim(content).empty()) {
        fail(path, "The file is empty");
    }
    return content;
}

OutputFile::OutputFile(std::string givenPath) : path(std::move(givenPath)) {
    std::error_code error;
    // The target need not exist yet. With links followed, the rename replaces the file that a link
    // leads to and not the link.
    target = fs::weakly_canonical(path, error);
    // Renaming over a device or a pipe would replace it.
    if (error || !target.has_filename() || (fs::exists(target) && !fs::is_regular_file(target))) {
        fail(path, "Cannot be written: " + (error ? error.message() : "not a regular file"));
    }
    // Nor does a rename heed a file's own permissions.
    if (fs::exists(target) && access(target.c_str(), W_OK) != 0) {
        failToWrite(path, {});
    }
    fs::remove(writeTemporary({}));
}

void OutputFile::write(std::string_view content) const {
    const fs::path temporary = writeTemporary(content);
    if (std::rename(temporary.c_str(), target.c_str()) != 0) {
        failToWrite(path, temporary);
    }
}

fs::path OutputFile::writeTemporary(std::string_view content) const {
    // In the target's own directory, because a rename cannot cross file systems. The "x" below
    // makes fopen fail if the name is already taken.
    fs::path temporary = target.parent_path() / (".quorvale-" + std::to_string(std::random_device()()));
    const File file(std::fopen(temporary.c_str(), "wbx"), std::fclose);
    if (!file) {
        failToWrite(path, {});
    }
    // Writing zero bytes returns 0 and would look like a failure, so empty content counts as
    // written.
    const bool written = content.empty() || std::fwrite(content.data(), content.size(), 1, file.get()) == 1;
    // The flush hands the data to the system and fsync puts it on the disk, both before the rename
    // gives it the real name.
    if (!written || std::fflush(file.get()) != 0 || fsync(fileno(file.get())) != 0) {
        failToWrite(path, temporary);
    }
    return temporary;
}

} // namespace quorvale
