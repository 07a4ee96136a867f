#include "bitmap_classes/BitmapRender.h"

#include "util/Int32.h"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace quorvale {
namespace {

// Halves go the same way on both sides of zero, so an image keeps its pace as it crosses the picture's edge.
int nearestPixel(double coordinate) {
    constexpr double HALF = 0.5;
    return toInt32(std::floor(coordinate + HALF));
}

} // namespace

BitmapRender::BitmapRender(int width, int height, DisplayObjectContainer& container, int capacity)
    : _picture(width, height, BLACK) {
    _queue.reserve(capacity);
    _drawn.reserve(capacity);
    container.addChild(_sprite);
}

void BitmapRender::enqueue(const SharedBitmap& image, double x, double y, double depth) {
    _queue.push_back({image, x, y, depth, _queue.size()});
}

void BitmapRender::render() {
    _drawn.swap(_queue);
    _queue.clear();
    // The standard's stable sort would allocate.
    std::sort(_drawn.begin(), _drawn.end(), [](const BufferedData& a, const BufferedData& b) {
        return std::tie(a.depth, a.order) < std::tie(b.depth, b.order);
    });
    for (const BufferedData& request : _drawn) {
        _picture.copy(*request.image, nearestPixel(request.x), nearestPixel(request.y));
    }
    _sprite.invalidate();
}

} // namespace quorvale
