#pragma once

// Shows a bitmap that it does not own. Whoever draws into that bitmap calls invalidate afterwards.

#include "render/DisplayObject.h"

namespace quorvale {

class Sprite final : public DisplayObject {
public:
    explicit Sprite(const Bitmap& bitmap) : bitmap(bitmap) {}

    Rect getBounds() const override {
        return {0, 0, static_cast<double>(bitmap.getWidth()), static_cast<double>(bitmap.getHeight())};
    }

    void drawWithin(Bitmap& target, const PixelRect& area, const Matrix& transform, double opacity) const override {
        target.draw(bitmap, transform, opacity, area);
    }

    const Bitmap* getCover() const override { return bitmap.isOpaque() ? &bitmap : nullptr; }

private:
    const Bitmap& bitmap;
};

} // namespace quorvale
