/*
 * Turns characters into measures and pixel coverage by way of stb_truetype. getGlyph finds a
 * character and scales its measures to font sizes; the glyph then goes to getKerning and
 * rasterise, which work from its index. A character that the typeface lacks becomes a hollow box,
 * drawn here without the library. The face keeps pointing into the file's bytes, so these must
 * outlive the Font.
 */
#include "render/Font.h"

#define STBTT_STATIC
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb/stb_truetype.h>

#include <stdexcept>

namespace quorvale {
namespace {

constexpr Glyph BOX{.advance = 0.6, .ink = {0.08, -0.7, 0.52, 0}};
constexpr int BOX_STROKES_PER_SIZE = 12;

Coverage rasteriseBox(const PixelRect& area, double size) {
    Coverage box(area);
    // The wall grows with the size but never vanishes: 30 gives 30 / 12 = 2 pixels, and anything
    // below 24 gives 1.
    const PixelRect hole = area.grown(-std::max(static_cast<int>(size) / BOX_STROKES_PER_SIZE, 1));
    for (int y = area.top; y < area.bottom; ++y) {
        for (int x = area.left; x < area.right; ++x) {
            box.at(x, y) = hole.cutTo({x, y, x + 1, y + 1}).isEmpty() ? UINT8_MAX : 0;
        }
    }
    return box;
}

} // namespace

Font::Font(std::span<const std::uint8_t> file) : face(std::make_unique<stbtt_fontinfo>()) {
    // The library is told no length, so empty input has to be caught before it reads.
    if (file.empty() || stbtt_InitFont(face.get(), file.data(), 0) == 0) {
        throw std::runtime_error("The font cannot be read");
    }
    unit = stbtt_ScaleForMappingEmToPixels(face.get(), 1);
}

Font::~Font() = default;

Glyph Font::getGlyph(char32_t character) const {
    // The typeface dots its zero, which then reads as an eight. Its capital O is the same ring without the dot.
    const int index = stbtt_FindGlyphIndex(face.get(), static_cast<int>(character == U'0' ? U'O' : character));
    if (index == Glyph::MISSING) {
        return BOX;
    }
    int advance = 0;
    stbtt_GetGlyphHMetrics(face.get(), index, &advance, nullptr);
    PixelRect ink; // in the font's units, where y points up
    stbtt_GetGlyphBox(face.get(), index, &ink.left, &ink.bottom, &ink.right, &ink.top);
    // Negated because y points down here: with a unit of 0.001, a top at 700 becomes -0.7.
    return {index, advance * unit, {ink.left * unit, -ink.top * unit, ink.right * unit, -ink.bottom * unit}};
}

double Font::getKerning(const Glyph& first, const Glyph& second) const {
    return stbtt_GetGlyphKernAdvance(face.get(), first.index, second.index) * unit;
}

Coverage Font::rasterise(const Glyph& glyph, double size, double x, int baseline) const {
    if (glyph.index == Glyph::MISSING) {
        const Matrix toPixels = Matrix::scaling(size, size).then(Matrix::translation(x, baseline));
        return rasteriseBox(pixelsUnder(transformed(glyph.ink, toPixels)), size);
    }
    const auto scale = static_cast<float>(size * unit);
    // Whole pixels place the bitmap and the rest shifts the outline within it. Rounding down keeps
    // the shift from being negative: an x of -0.25 gives pen -1 and shift 0.75.
    const auto pen = static_cast<int>(std::floor(x));
    const auto shift = static_cast<float>(x - pen);
    PixelRect box;
    stbtt_GetGlyphBitmapBoxSubpixel(face.get(), glyph.index, scale, scale, shift, 0, &box.left, &box.top, &box.right,
                                    &box.bottom);
    Coverage coverage({pen + box.left, baseline + box.top, pen + box.right, baseline + box.bottom});
    // Scale and shift must be those that gave the box, or the outline would not fit the buffer.
    stbtt_MakeGlyphBitmapSubpixel(face.get(), coverage.values.data(), box.width(), box.height(), box.width(), scale,
                                  scale, shift, 0, glyph.index);
    return coverage;
}

} // namespace quorvale
