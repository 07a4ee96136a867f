#pragma once

// The named colours that all drawings share, in families of shades: "gold.base". Colours are 0xRRGGBB.

#include "art/Json.h"

#include <array>
#include <cstdint>
#include <map>
#include <string>

namespace quorvale::art {

using Colour = std::uint32_t;
using ColourSwaps = std::map<Colour, Colour>;

// What pictures for review are laid on.
constexpr Colour DUSK = 0x10384a;

class Palette {
public:
    explicit Palette(const Json& document);

    // By name, or written out as "#rrggbb".
    [[nodiscard]] Colour colour(const std::string& name) const;
    // From one colour to another, or from each shade of one family to the same shade of another.
    [[nodiscard]] ColourSwaps swaps(const std::string& from, const std::string& to) const;

private:
    std::map<std::string, std::map<std::string, Colour>> families;
};

// Red, green and blue, each from 0 to 1.
std::array<double, 3> channelsOf(Colour colour);

std::string swapColours(std::string svg, const ColourSwaps& swaps);

} // namespace quorvale::art
