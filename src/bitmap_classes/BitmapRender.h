#pragma once

// The drawing buffer of the game phase. Views queue images with a depth, and once per frame the flush copies them onto
// one opaque picture: the greater depth over the smaller, and at equal depth the later over the earlier.
// The picture is never cleared. A request shares its image, so a view may go before the flush that draws its picture.

#include "render/Bitmap.h"
#include "render/Sprite.h"

#include <memory>
#include <span>
#include <vector>

namespace quorvale {

using SharedBitmap = std::shared_ptr<const Bitmap>;

struct BufferedData {
    SharedBitmap image;
    double x = 0; // of the top-left corner; it is drawn at the nearest whole pixel
    double y = 0;
    double depth = 0;
    std::size_t order = 0; // its place in the queue
};

class BitmapRender {
public:
    static constexpr int DEFAULT_CAPACITY = 1000;

    // The picture becomes a child of the container. The queue takes any number of requests, and allocates only when
    // they are more than the capacity and more than ever before.
    BitmapRender(int width, int height, DisplayObjectContainer& container, int capacity = DEFAULT_CAPACITY);

    void enqueue(const SharedBitmap& image, double x, double y, double depth);

    // The flush.
    void render();

    // What waits for the next flush, in the order of queueing.
    std::span<const BufferedData> getQueue() const { return _queue; }
    // What the last flush drew, from the bottom up.
    std::span<const BufferedData> getDrawn() const { return _drawn; }
    const Bitmap& getPicture() const { return _picture; }

private:
    Bitmap _picture;
    Sprite _sprite{_picture};
    std::vector<BufferedData> _queue;
    std::vector<BufferedData> _drawn;
};

} // namespace quorvale
