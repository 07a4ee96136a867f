/*
 * Resolves colour names and rewrites the colours in SVG text. The constructor passes each shade
 * through colour, so a shade may be written out or may name one stored before it. swaps turns two
 * names into a map, which swapColours applies to the text.
 */
#include "art/Palette.h"

#include "art/ArtError.h"

#include <charconv>
#include <iomanip>
#include <optional>
#include <sstream>

namespace quorvale::art {
namespace {

constexpr int HEX_DIGITS = 6;
constexpr std::size_t WRITTEN_LENGTH = 1 + HEX_DIGITS;

std::optional<Colour> parseColour(std::string_view text) {
    constexpr int HEXADECIMAL = 16;
    Colour colour = 0;
    const char* end = text.data() + text.size();
    // from_chars stops at the first character that is no hexadecimal digit, so "#12x456" is
    // refused for ending early and "#fff" for its length.
    if (text.size() != WRITTEN_LENGTH || text.front() != '#' ||
        std::from_chars(text.data() + 1, end, colour, HEXADECIMAL).ptr != end) {
        return std::nullopt;
    }
    return colour;
}

std::string formatColour(Colour colour) {
    std::ostringstream stream;
    stream << '#' << std::hex << std::setfill('0') << std::setw(HEX_DIGITS) << colour;
    return stream.str();
}

} // namespace

Palette::Palette(const Json& document) {
    for (const auto& [family, shades] : document.items()) {
        for (const auto& [shade, written] : shades.items()) {
            const Colour value = colour(written.get<std::string>());
            families[family][shade] = value;
        }
    }
}

Colour Palette::colour(const std::string& name) const {
    if (const std::optional<Colour> written = parseColour(name)) {
        return *written;
    }
    // Without a dot, npos + 1 wraps to 0, so "gold" is looked up as "gold.gold".
    const std::size_t dot = name.find('.');
    const auto family = families.find(name.substr(0, dot));
    const std::string shade = name.substr(dot + 1);
    if (family == families.end() || !family->second.contains(shade)) {
        throw ArtError("unknown colour '" + name + "'");
    }
    return family->second.at(shade);
}

ColourSwaps Palette::swaps(const std::string& from, const std::string& to) const {
    if (!families.contains(from)) {
        return {{colour(from), colour(to)}};
    }
    ColourSwaps result;
    const std::string prefix = to + ".";
    for (const auto& [shade, original] : families.at(from)) {
        // Throws if the other family lacks the shade. Where two shades share a colour, the later
        // in name order decides.
        result[original] = colour(prefix + shade);
    }
    return result;
}

std::array<double, 3> channelsOf(Colour colour) {
    constexpr Colour FULL = 0xff;
    const auto channel = [colour](int byte) {
        return static_cast<double>((colour >> (CHAR_BIT * byte)) & FULL) / FULL;
    };
    return {channel(2), channel(1), channel(0)};
}

std::string swapColours(std::string svg, const ColourSwaps& swaps) {
    // The search resumes behind the '#' just handled, so no colour is swapped twice and two
    // colours can trade places. References such as "url(#pose-colour-1)" do not parse and stay.
    for (std::size_t at = svg.find('#'); at != std::string::npos; at = svg.find('#', at + 1)) {
        const std::optional<Colour> colour = parseColour(std::string_view(svg).substr(at, WRITTEN_LENGTH));
        if (colour && swaps.contains(*colour)) {
            svg.replace(at, WRITTEN_LENGTH, formatColour(swaps.at(*colour)));
        }
    }
    return svg;
}

} // namespace quorvale::art
