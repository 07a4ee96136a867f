#pragma once

// One bucket as a character, with a body, eyes, arms and perhaps a mouth. It keeps a tint of its own, and flips it
// whenever the bucket says that its colour has changed: two changes are always further apart than two frames can be.

#include "game/objects/Bucket.h"
#include "game/views/BucketArmsView.h"
#include "game/views/BucketBodyView.h"
#include "game/views/BucketFaceViews.h"

#include <memory>
#include <optional>

namespace quorvale {

class BucketView {
public:
    BucketView(std::shared_ptr<Bucket> bucket, const ImageLoader& load, Whim whim);

    void render(int tick);

    // Waves in its present tint, for so many frames after the arms have risen.
    void animate(int frames) { _arms.animate(frames); }
    [[nodiscard]] bool isAnimating() const { return _arms.isAnimating(); }
    [[nodiscard]] bool isColored() const { return _mood.tint == Tint::Color; }

private:
    void _followBucket();

    std::shared_ptr<Bucket> _bucket;
    BucketDesign _design;
    BucketMood _mood;
    BucketBodyView _body;
    BucketEyesView _eyes;
    std::optional<BucketMouthView> _mouth;
    BucketArmsView _arms;
};

} // namespace quorvale
