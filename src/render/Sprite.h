#pragma once

// Shows a bitmap that it does not own. Whoever draws into that bitmap calls invalidate afterwards.

#include "render/DisplayObject.h"

namespace quorvale {

// A bitmap, and the point of it that lies on the sprite's origin.
struct PlacedBitmap {
    const Bitmap* bitmap;
    double originX = 0;
    double originY = 0;

    bool operator==(const PlacedBitmap&) const = default;
};

class Sprite : public DisplayObject {
public:
    explicit Sprite(const PlacedBitmap& image) : image(image) {}
    explicit Sprite(const Bitmap& bitmap) : image{&bitmap} {}

    void show(const PlacedBitmap& next);

    Rect getBounds() const override;
    void drawWithin(Bitmap& target, const PixelRect& area, const Matrix& transform, double opacity) const override;
    const Bitmap* getCover() const override;

private:
    PlacedBitmap image;
};

} // namespace quorvale
