#pragma once

// A picture in memory, row after row from the top. Drawing lays the source over what is there, cuts off whatever
// falls outside, and allocates nothing. A bitmap is never drawn into itself.

#include "render/Matrix.h"
#include "render/Pixel.h"
#include "render/Rect.h"

#include <span>
#include <vector>

namespace quorvale {

class Bitmap {
public:
    Bitmap(int width, int height, Pixel colour = TRANSPARENT);
    Bitmap(int width, int height, std::vector<Pixel> rows);

    int getWidth() const { return width; }
    int getHeight() const { return height; }
    PixelRect getArea() const { return {0, 0, width, height}; }
    std::span<const Pixel> getPixels() const { return pixels; }
    Pixel getPixel(int x, int y) const { return pixels[indexOf(x, y)]; }

    // True if it was made or last filled opaque; drawing never changes that.
    bool isOpaque() const { return opaque; }

    void fill(Pixel colour) { fill(colour, getArea()); }
    void fill(Pixel colour, const PixelRect& within);

    // Pixel for pixel, with the source's top-left corner at (x, y).
    void copy(const Bitmap& source, int x, int y);

    // With smoothing. An opacity above 1 counts as 1.
    void draw(const Bitmap& source, const Matrix& transform, double opacity = 1) {
        draw(source, transform, opacity, getArea());
    }
    void draw(const Bitmap& source, const Matrix& transform, double opacity, const PixelRect& within);

private:
    std::size_t indexOf(int x, int y) const { return static_cast<std::size_t>(y) * width + x; }
    void drawShifted(const Bitmap& source, int x, int y, std::uint32_t alpha, const PixelRect& area);
    void drawResampled(const Bitmap& source, const Matrix& toSource, std::uint32_t alpha, const PixelRect& area);

    int width;
    int height;
    std::vector<Pixel> pixels;
    bool opaque;
};

} // namespace quorvale
