#pragma once

// The next ball's drop into the launcher. Before its first start it shows its first image for a tick.

#include "game/views/BaseView.h"
#include "game/views/Depths.h"
#include "game/views/ImageLoader.h"
#include "math/Vec2.h"

namespace quorvale {

class BallSwapView final : public BaseView {
public:
    explicit BallSwapView(const ImageLoader& load) : _images(load.frames("ballDrop", NR_IMAGES)) {}

    void startAnimation() { _setupAnim(_images, HALF_SPEED); }

private:
    static constexpr int NR_IMAGES = 7;
    static constexpr Vec2 POS{347, 0};

    void _draw() override {
        if (!animIsFinished()) {
            _driveAnimation();
            _images.render(_frame(), POS.x, POS.y, depth::DROPPING_BALL);
        }
    }

    BitmapRenderSequence _images;
};

} // namespace quorvale
