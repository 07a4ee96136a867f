#pragma once

// Many images side by side on the garden's dusk, each over its name, for judging by eye.

#include "art/Canvas.h"

#include <filesystem>
#include <string>
#include <vector>

namespace quorvale::art {

// Takes the folder's PNGs whose names match the shell patterns. Each pattern begins a new row. Enlarging does not
// smooth, so that every pixel can be seen.
Canvas makeContactSheet(const std::filesystem::path& folder, const std::vector<std::string>& patterns, int zoom,
                        int width);

} // namespace quorvale::art
