#pragma once

// The arms of a bucket character: they rise, wave for a number of frames (not ticks) and sink back out of sight.
// The frame that ends one motion shows the first image of the next, in the place that it was drawn for.

#include "game/views/BaseView.h"
#include "game/views/BucketDesign.h"
#include "game/views/ImageLoader.h"
#include "game/views/Tint.h"

namespace quorvale {

class BucketArmsView final : public BaseView {
public:
    BucketArmsView(const BucketDesign& design, const ImageLoader& load);

    // At once, without sinking.
    void hide(Tint tint);
    // Arms that are rising or waving already only take the new count.
    void animate(int frames);
    [[nodiscard]] bool isAnimating() const { return _motion != Motion::Hidden; }

private:
    enum class Motion { Hidden, Rising, Waving, Sinking };

    struct Images {
        BitmapRenderSequence up;
        BitmapRenderSequence down;
        BitmapRenderSequence wave;
        BitmapRenderSequence backHandWave;
    };

    [[nodiscard]] static Images _loadImages(const BucketDesign& design, const std::string& tint,
                                            const ImageLoader& load);

    void _draw() override;
    void _advance();
    void _queue() const;
    void _start(Motion motion);
    [[nodiscard]] const BitmapRenderSequence& _imagesOfMotion() const;

    const BucketDesign::Arms& _arms;
    const depth::Bucket& _depths;
    Tinted<Images> _images;
    Tint _tint = Tint::Grey;
    Motion _motion = Motion::Hidden;
    int _waveFramesLeft = 0;
};

} // namespace quorvale
