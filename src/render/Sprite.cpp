/*
 * Places a bitmap so that its origin point falls on the sprite's own zero point, in the bounds and
 * in drawing alike.
 */
#include "render/Sprite.h"

namespace quorvale {

void Sprite::show(const PlacedBitmap& next) {
    if (next != image) {
        // getBounds follows image, so the first call is made with the old bounds and the second
        // with the new.
        invalidate();
        image = next;
        invalidate();
    }
}

Rect Sprite::getBounds() const {
    return {-image.originX, -image.originY, image.bitmap->getWidth() - image.originX,
            image.bitmap->getHeight() - image.originY};
}

void Sprite::drawWithin(Bitmap& target, const PixelRect& area, const Matrix& transform, double opacity) const {
    target.draw(*image.bitmap, Matrix::translation(-image.originX, -image.originY).then(transform), opacity, area);
}

// A cover is handed on without a position, so a bitmap that is shifted by its origin cannot be
// one.
const Bitmap* Sprite::getCover() const {
    return image.bitmap->isOpaque() && image.originX == 0 && image.originY == 0 ? image.bitmap : nullptr;
}

} // namespace quorvale
