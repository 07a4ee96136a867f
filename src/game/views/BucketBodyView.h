#pragma once

// A bucket's body: a back under the balls and a cover over them, or one image over them while it changes its tint.

#include "game/views/BaseView.h"
#include "game/views/BucketDesign.h"
#include "game/views/ImageLoader.h"
#include "game/views/Tint.h"

namespace quorvale {

class BucketBodyView final : public BaseView {
public:
    BucketBodyView(const BucketDesign& design, const ImageLoader& load);

    // Grey at once.
    void resetView();
    void changeTo(Tint tint);

private:
    void _draw() override;

    const BucketDesign& _design;
    Tinted<BitmapRenderObject> _back;
    Tinted<BitmapRenderObject> _cover;
    Tinted<BitmapRenderSequence> _transitionTo;
    Tint _tint = Tint::Grey;
};

} // namespace quorvale
