#pragma once

// Where the letters of a text go in a style's box, in pixels. Lines break at spaces, and the size shrinks until all
// of the ink fits with its outline. A word is broken only when shrinking has made it too small to read.

#include "render/Font.h"
#include "render/TextStyle.h"

#include <string_view>
#include <vector>

namespace quorvale {

struct PlacedGlyph {
    Glyph glyph;
    double x = 0;
    int baseline = 0;
};

struct TextLayout {
    double size = 0;
    std::vector<PlacedGlyph> glyphs; // without the spaces
};

// Any bytes will do. What comes after the first few thousand is left out.
TextLayout layOutText(std::string_view text, const TextStyle& style, const Font& font);

} // namespace quorvale
