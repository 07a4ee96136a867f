#pragma once

// A picture in memory, row after row from the top. A pixel is four bytes, red first and alpha last, with the colours
// premultiplied by the alpha: the order that a canvas takes.

#include "render/Pixel.h"

#include <span>
#include <vector>

namespace quorvale {

class Bitmap {
public:
    Bitmap(int width, int height, Pixel colour = TRANSPARENT)
        : width(width), height(height), pixels(static_cast<std::size_t>(width) * height, colour) {}

    int getWidth() const { return width; }
    int getHeight() const { return height; }
    std::span<const Pixel> getPixels() const { return pixels; }

private:
    int width;
    int height;
    std::vector<Pixel> pixels;
};

} // namespace quorvale
