#pragma once

// One image bound to a drawing buffer. It is a small value, cheap to make and to copy.

#include "bitmap_classes/BitmapRender.h"

namespace quorvale {

class BitmapRenderObject {
public:
    // For an image that outlasts the next flush, as all of the art library's do.
    BitmapRenderObject(BitmapRender& buffer, const Bitmap& image) : _buffer(&buffer), _image(SharedBitmap(), &image) {}
    BitmapRenderObject(BitmapRender& buffer, Bitmap&& image) = delete;

    // For a picture that a view has composed. It must not change between being queued and the flush.
    BitmapRenderObject(BitmapRender& buffer, SharedBitmap image) : _buffer(&buffer), _image(std::move(image)) {}

    void render(double x, double y, double depth = 0) const { _buffer->enqueue(_image, x, y, depth); }

    void renderMiddle(double x, double y, double depth = 0) const {
        render(x - static_cast<double>(_image->getWidth()) / 2, y - static_cast<double>(_image->getHeight()) / 2,
               depth);
    }

private:
    BitmapRender* _buffer;
    SharedBitmap _image;
};

} // namespace quorvale
