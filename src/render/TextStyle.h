#pragma once

// How a text field looks. Lengths are pixels and colours are 0xRRGGBB.

#include <cstdint>

namespace quorvale {

enum class Alignment { Start, Centre, End };

struct TextStyle {
    // The box that the text, with its outline, never leaves.
    float left = 0;
    float top = 0;
    float width = 0;
    float height = 0;

    float size = 0;
    float lineHeight = 1; // in font sizes
    Alignment align = Alignment::Centre;
    Alignment verticalAlign = Alignment::Centre;

    std::uint32_t colour = 0;
    std::uint32_t colourBelow = 0;
    std::uint32_t outline = 0;
    float outlineWidth = 0;
    float shadow = 0; // how far the outline is drawn out downwards
};

} // namespace quorvale
