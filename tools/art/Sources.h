#pragma once

// The recipes of an art folder, read and checked, with their clips baked and their images ready to be rendered.

#include "art/ImageRecipe.h"
#include "art/Json.h"
#include "art/Palette.h"
#include "render/ClipDefinition.h"

#include <deque>
#include <filesystem>
#include <string>
#include <vector>

namespace quorvale::art {

class Sources {
public:
    // With prefixes, only the recipes whose path in the folder begins with one; their clips may then name what is
    // not there.
    explicit Sources(const std::filesystem::path& folder, const std::vector<std::string>& prefixes = {});

    [[nodiscard]] const std::vector<ImageRecipe>& imageRecipes() const { return images; }
    [[nodiscard]] const std::vector<ClipDefinition>& clipDefinitions() const { return clips; }

    // In the order of their recipes.
    [[nodiscard]] std::vector<Image> renderImages() const;

private:
    void read(const std::filesystem::path& file);
    void checkChildren(const std::vector<ChildDefinition>& children, int nesting) const;

    Palette palette;
    std::deque<Json> documents; // the image recipes point into these
    std::vector<ImageRecipe> images;
    std::vector<ClipDefinition> clips;
};

} // namespace quorvale::art
