#pragma once

// How one image is made: one frame of one variant of a recipe's entry.

#include "art/Canvas.h"
#include "art/Entry.h"
#include "art/Palette.h"

#include <filesystem>
#include <string>
#include <vector>

namespace quorvale::art {

struct Image {
    std::string name;
    Canvas canvas;
    double originX = 0;
    double originY = 0;
};

struct ImageRecipe {
    static std::vector<ImageRecipe> framesOf(const Entry& entry, const std::filesystem::path& file);

    [[nodiscard]] Image render(const Palette& palette) const;

    std::string name;
    std::filesystem::path file;
    Entry entry;
};

} // namespace quorvale::art
