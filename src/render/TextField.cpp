/*
 * Paints a text into a bitmap once, when it changes, and afterwards only draws that bitmap.
 * setText has the text laid out, passes each rasterised glyph to a TextPainter and keeps the
 * finished picture. The painter collects letter colours and outline coverage in two buffers over
 * the same pixel area, and finish lays one over the other.
 */
#include "render/TextField.h"

#include "render/TextLayout.h"

#include <algorithm>
#include <cmath>

namespace quorvale {
namespace {

// Style colours have red in the high byte and pixels have it in the low one; BLACK adds the full
// alpha.
Pixel toPixel(std::uint32_t colour) {
    return swapRedAndBlue(colour) | BLACK;
}

// A pixel that the outline can reach from an inked one. Ink that covers its own pixel by c has its edge c - 1/2 beyond
// that pixel's centre, so the outline covers this one by c plus the bonus, which may be negative.
struct Reach {
    int x;
    int y;
    int bonus;
};

// The distance is measured to a vertical segment of the shadow's length, not to a point, which
// draws the outline out downwards. From outlineWidth + 1 on, the bonus would cancel even full ink,
// so such pixels are left out. With width 2, a pixel at distance 2.5 gets minus half of
// OPAQUE_ALPHA.
std::vector<Reach> reachOfOutline(const TextStyle& style) {
    std::vector<Reach> reaches;
    const int radius = static_cast<int>(std::ceil(style.outlineWidth));
    for (int y = -radius; y <= radius + std::ceil(style.shadow); ++y) {
        for (int x = -radius; x <= radius; ++x) {
            const double distance = std::hypot(x, y - std::clamp<double>(y, 0, style.shadow));
            if (distance < style.outlineWidth + 1) {
                reaches.push_back({x, y, static_cast<int>((style.outlineWidth - distance) * OPAQUE_ALPHA)});
            }
        }
    }
    return reaches;
}

// Letters and outline are gathered apart and joined at the end, so that no outline lies over a neighbouring letter.
class TextPainter {
public:
    TextPainter(const TextStyle& style, double capitalHeight)
        : style(style),
          capitalHeight(capitalHeight),
          area(pixelsUnder(style.box)),
          outline(area),
          letters(outline.values.size()) {
        // With both at zero, reachOfOutline would still give the inked pixel itself with bonus 0,
        // and the outline colour would show through the letters' soft edges.
        if (style.outlineWidth > 0 || style.shadow > 0) {
            reaches = reachOfOutline(style);
        }
    }

    void add(Coverage glyph, int baseline) {
        // Cut to the picture, so addInk can index letters without a check of its own.
        const PixelRect inside = glyph.area.cutTo(area);
        for (int y = inside.top; y < inside.bottom; ++y) {
            const Pixel colour = colourAt(baseline - y);
            for (int x = inside.left; x < inside.right; ++x) {
                if (glyph.at(x, y) > 0) {
                    addInk(x, y, colour, glyph.at(x, y));
                }
            }
        }
    }

    // Moves the letters out, so it can be called only once for each painter.
    Bitmap finish() {
        for (std::size_t index = 0; index < letters.size(); ++index) {
            letters[index] = over(letters[index], faded(toPixel(style.outline), outline.values[index]));
        }
        return {area.width(), area.height(), std::move(letters)};
    }

private:
    // The share is 0 at the baseline and below, and 1 from the capital height up, so tails and
    // accents keep the end colours. With capitals 20 high, a row 5 above the baseline has a share
    // of 0.25.
    Pixel colourAt(int aboveBaseline) const {
        const double share = std::clamp(aboveBaseline / capitalHeight, 0.0, 1.0);
        return mixed(toPixel(style.colourBelow), toPixel(style.colour),
                     static_cast<std::uint32_t>(share * WHOLE_SHARE));
    }

    void addInk(int x, int y, Pixel colour, std::uint8_t covered) {
        Pixel& pixel = letters[(y - area.top) * area.width() + x - area.left];
        pixel = over(faded(colour, covered), pixel);
        for (const Reach& reach : reaches) {
            const int toX = x + reach.x;
            const int toY = y + reach.y;
            if (toX >= area.left && toX < area.right && toY >= area.top && toY < area.bottom) {
                std::uint8_t& value = outline.at(toX, toY);
                // The old value is the lower bound, so where several inked pixels reach the same
                // place the strongest counts and they do not add up.
                value = static_cast<std::uint8_t>(std::clamp<int>(covered + reach.bonus, value, OPAQUE_ALPHA));
            }
        }
    }

    const TextStyle& style;
    double capitalHeight;
    // Must stay ahead of outline and letters: members are initialised in the order of declaration,
    // and each of those is sized from the one before.
    PixelRect area;
    Coverage outline;
    std::vector<Pixel> letters;
    std::vector<Reach> reaches;
};

} // namespace

void TextField::setText(std::string_view next) {
    if (next == text) {
        return;
    }
    text = next;
    // A text without letters gives size 0 and no glyphs, so colourAt never divides by that zero
    // height.
    const TextLayout layout = layOutText(text, style, font);
    TextPainter painter(style, font.getCapitalHeight() * layout.size);
    for (const PlacedGlyph& placed : layout.glyphs) {
        painter.add(font.rasterise(placed.glyph, layout.size, placed.x, placed.baseline), placed.baseline);
    }
    picture = painter.finish();
    // One call is enough, since the bounds depend on the box and not on the text.
    invalidate();
}

// Rounded outwards just as pixelsUnder rounds the painter's area, so the picture fills the bounds
// pixel for pixel.
Rect TextField::getBounds() const {
    const Rect& box = style.box;
    return {std::floor(box.left), std::floor(box.top), std::ceil(box.right), std::ceil(box.bottom)};
}

void TextField::drawWithin(Bitmap& target, const PixelRect& area, const Matrix& transform, double opacity) const {
    const Rect bounds = getBounds();
    target.draw(picture, Matrix::translation(bounds.left, bounds.top).then(transform), opacity, area);
}

} // namespace quorvale
