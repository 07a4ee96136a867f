#pragma once

// How a family of images is laid on a point of the board, and how deep.

#include "bitmap_classes/BitmapRenderSequence.h"
#include "math/Vec2.h"

namespace quorvale {

enum class Anchor { Centre, TopLeft };

struct Placement {
    Anchor anchor;
    double depth;

    void queue(const BitmapRenderSequence& images, int index, Vec2 pos) const {
        if (anchor == Anchor::Centre) {
            images.renderMiddle(index, pos.x, pos.y, depth);
        } else {
            images.render(index, pos.x, pos.y, depth);
        }
    }
};

constexpr Placement centred(double depth) {
    return {Anchor::Centre, depth};
}

constexpr Placement topLeft(double depth) {
    return {Anchor::TopLeft, depth};
}

} // namespace quorvale
