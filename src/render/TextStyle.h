#pragma once

// How a text field looks. Lengths are pixels and colours are 0xRRGGBB.

#include "render/Rect.h"

#include <cstdint>

namespace quorvale {

enum class Alignment { Start, Centre, End };

struct TextStyle {
    Rect box; // the text, with its outline, never leaves it
    double size = 0;
    double lineHeight = 1; // in font sizes
    Alignment align = Alignment::Centre;
    Alignment verticalAlign = Alignment::Centre;

    std::uint32_t colour = 0;
    std::uint32_t colourBelow = 0;
    std::uint32_t outline = 0;
    double outlineWidth = 0;
    double shadow = 0; // how far the outline is drawn out downwards
};

} // namespace quorvale
