/*
 * Turns the flags that the bucket raises into a tint, and passes that on to the parts of the
 * character. Each render takes the flags first, then notes whether the arms are moving, and draws
 * the parts last, so that eyes and mouth see this frame's mood.
 */
#include "game/views/BucketView.h"

#include <utility>

namespace quorvale {

// The parts hold references to _design and _mood, so those must be declared before them, and the
// view must stay at one address.
BucketView::BucketView(std::shared_ptr<Bucket> bucket, const ImageLoader& load, Whim whim)
    : _bucket(std::move(bucket)),
      _design(BucketDesign::of(_bucket->index())),
      _body(_design, load),
      _eyes(_design, _mood, load, whim),
      _arms(_design, load) {
    if (_design.mouth) {
        _mouth.emplace(_design, _mood, load, whim);
    }
}

void BucketView::render(int tick) {
    _followBucket();
    _mood.waving = _arms.isAnimating();
    _body.render(tick);
    _eyes.render(tick);
    if (_mouth) {
        _mouth->render(tick);
    }
    _arms.render(tick);
}

void BucketView::_followBucket() {
    // Both flags are taken down before either is acted on. A reset therefore swallows a change
    // from the same frame, which would otherwise flip the tint one frame later.
    const bool changed = std::exchange(_bucket->changeColorView, false);
    if (std::exchange(_bucket->resetView, false)) {
        _mood.tint = Tint::Grey;
        _body.resetView();
        _arms.hide(_mood.tint);
    } else if (changed) {
        _mood.tint = isColored() ? Tint::Grey : Tint::Color;
        _body.changeTo(_mood.tint);
        _arms.hide(_mood.tint);
    }
}

} // namespace quorvale
