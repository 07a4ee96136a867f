#pragma once

// An ordered list of images bound to a drawing buffer: the frames of an animation, or the ten digits.

#include "bitmap_classes/BitmapRenderObject.h"

#include <vector>

namespace quorvale {

class BitmapRenderSequence {
public:
    // Plain pointers are to images that outlast the next flush, as in BitmapRenderObject.
    BitmapRenderSequence(BitmapRender& buffer, const std::vector<const Bitmap*>& images) {
        _objects.reserve(images.size());
        for (const Bitmap* image : images) {
            _objects.emplace_back(buffer, *image);
        }
    }

    BitmapRenderSequence(BitmapRender& buffer, const std::vector<SharedBitmap>& images) {
        _objects.reserve(images.size());
        for (const SharedBitmap& image : images) {
            _objects.emplace_back(buffer, image);
        }
    }

    int getLength() const { return static_cast<int>(_objects.size()); }

    // The index must be below the length.
    void render(int index, double x, double y, double depth = 0) const { _objects[index].render(x, y, depth); }
    void renderMiddle(int index, double x, double y, double depth = 0) const {
        _objects[index].renderMiddle(x, y, depth);
    }

private:
    std::vector<BitmapRenderObject> _objects;
};

} // namespace quorvale
