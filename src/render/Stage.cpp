#include "render/Stage.h"

#include <utility>

namespace quorvale {

const Bitmap* Stage::compose() {
    const PixelRect touched = std::exchange(changed, {});
    if (touched.isEmpty()) {
        return nullptr;
    }
    // A game frame is one bitmap that hides everything else, and is shown without being copied.
    if (const Bitmap* cover = getCover(); cover != nullptr && cover->getArea() == picture.getArea()) {
        pictureIsBehind = true;
        return cover;
    }
    const PixelRect area = std::exchange(pictureIsBehind, false) ? picture.getArea() : touched;
    picture.fill(BLACK, area);
    drawWithin(picture, area, {}, 1);
    return &picture;
}

void Stage::invalidateArea(const Rect& area) {
    // The margin is for rounding: the area came up the tree transform by transform, and drawing joins them first.
    if (!area.isEmpty()) {
        changed = changed.joinedWith(pixelsUnder(area.grown(1)).cutTo(picture.getArea()));
    }
}

} // namespace quorvale
