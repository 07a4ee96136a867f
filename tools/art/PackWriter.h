#pragma once

// Writes the art pack that render/ArtPack.h describes.

#include "art/ImageRecipe.h"
#include "render/ClipDefinition.h"

#include <cstdint>
#include <vector>

namespace quorvale::art {

struct Pack {
    std::vector<std::uint8_t> bytes;
    std::vector<int> imageCosts; // the bytes that each image added
};

Pack writePack(const std::vector<Image>& images, const std::vector<ClipDefinition>& clips);

} // namespace quorvale::art
