#pragma once

// The eyes and the mouth of a bucket character. Both follow its mood, and each has a habit of its own: the eyes blink,
// and while the arms wave the mouth licks its lips.

#include "game/views/BaseView.h"
#include "game/views/BucketDesign.h"
#include "game/views/ImageLoader.h"
#include "game/views/Tint.h"
#include "game/views/Whim.h"

namespace quorvale {

struct BucketMood {
    Tint tint = Tint::Grey;
    bool waving = false;
};

class BucketEyesView final : public BaseView {
public:
    BucketEyesView(const BucketDesign& design, const BucketMood& mood, const ImageLoader& load, Whim whim);

private:
    void _draw() override;

    const BucketDesign& _design;
    const BucketMood& _mood;
    Whim _whim;
    // Open, then shut.
    Tinted<BitmapRenderSequence> _calm;
    Tinted<BitmapRenderSequence> _waving;
    int _blinkTicksLeft = 0;
};

class BucketMouthView final : public BaseView {
public:
    // The design must have a mouth.
    BucketMouthView(const BucketDesign& design, const BucketMood& mood, const ImageLoader& load, Whim whim);

private:
    void _draw() override;
    [[nodiscard]] int _driveLick();

    Vec2 _pos;
    double _depth;
    const BucketMood& _mood;
    Whim _whim;
    Tinted<BitmapRenderObject> _calm;
    // The open mouth, then the lick. A lick that the end of a wave cuts short goes on in the next wave.
    Tinted<BitmapRenderSequence> _waving;
};

} // namespace quorvale
