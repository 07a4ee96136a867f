#pragma once

// The letters of one typeface. Lengths are in font sizes, measured from the pen on the baseline, with y pointing down.

#include "render/Rect.h"

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

struct stbtt_fontinfo;

namespace quorvale {

struct Glyph {
    static constexpr int MISSING = 0; // shown as a box

    int index = MISSING;
    double advance = 0;
    Rect ink;
};

// How much of each pixel of an area is covered, from 0 to 255, row after row.
struct Coverage {
    explicit Coverage(const PixelRect& area)
        : area(area), values(static_cast<std::size_t>(area.width()) * area.height()) {}

    std::uint8_t& at(int x, int y) { return values[(y - area.top) * area.width() + x - area.left]; }

    PixelRect area;
    std::vector<std::uint8_t> values;
};

class Font {
public:
    // The file's bytes are not copied. They are trusted, so they must be the program's own.
    explicit Font(std::span<const std::uint8_t> file);
    ~Font();

    Glyph getGlyph(char32_t character) const;
    double getKerning(const Glyph& first, const Glyph& second) const;
    double getCapitalHeight() const { return -getGlyph(U'H').ink.top; }

    // The size and the pen's place are in pixels.
    Coverage rasterise(const Glyph& glyph, double size, double x, int baseline) const;

private:
    std::unique_ptr<stbtt_fontinfo> face;
    double unit; // the font's own unit, in font sizes
};

} // namespace quorvale
