#pragma once

// Applies a recipe's poses to the parts of a drawing by rewriting its SVG.

#include "art/Drawing.h"
#include "art/Entry.h"
#include "art/Palette.h"

namespace quorvale::art {

class Poser {
public:
    Poser(Drawing& drawing, const Palette& palette) : drawing(drawing), palette(palette) {}

    // Applies the entry's "parts" to what lies inside the element.
    void poseParts(pugi::xml_node element, const Entry& entry);

private:
    void poseCopies(pugi::xml_node part, const std::vector<Entry>& poses);
    void pose(pugi::xml_node part, const Entry& pose);
    std::string addColourFilter(const Entry& pose);

    Drawing& drawing;
    const Palette& palette;
    int filters = 0;
};

} // namespace quorvale::art
