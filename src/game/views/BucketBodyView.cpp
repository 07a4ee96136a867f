/*
 * Shows the body in one of two ways, chosen anew at each draw by whether an animation is under
 * way. changeTo stores the new tint and starts the sequence that leads to it, _draw drives that
 * until it is finished, and from then on the still pair of the same tint takes over. resetView
 * goes straight to the still pair.
 */
#include "game/views/BucketBodyView.h"

namespace quorvale {
namespace {

Tinted<BitmapRenderSequence> loadTransitions(const std::string& body, const ImageLoader& load) {
    constexpr int STEPS = 4;
    // Each sequence is filed under the tint it ends in, so _tint picks both it and the still
    // images that follow. To color it runs Grey, Transition1 to Transition4, Color, and to grey
    // the same six images backwards.
    return {.grey = load.sequence({body + "Color", {body + "Transition", STEPS, 1}, body + "Grey"}),
            .color = load.sequence({body + "Grey", {body + "Transition", 1, STEPS}, body + "Color"})};
}

} // namespace

BucketBodyView::BucketBodyView(const BucketDesign& design, const ImageLoader& load)
    : _design(design),
      _back(inBothTints([&](const std::string& tint) { return load.image(design.name + "_body" + tint); })),
      _cover(inBothTints([&](const std::string& tint) { return load.image(design.name + "_bodyCover" + tint); })),
      _transitionTo(loadTransitions(design.name + "_body", load)) {
    resetView();
}

void BucketBodyView::resetView() {
    _tint = Tint::Grey;
    _finishAnim();
}

void BucketBodyView::changeTo(Tint tint) {
    _tint = tint;
    _setupAnim(_transitionTo[tint], HALF_SPEED);
}

void BucketBodyView::_draw() {
    const auto [x, y] = _design.bodyPos;
    if (animIsFinished()) {
        _back[_tint].render(x, y, _design.depths.back);
        _cover[_tint].render(x, y, _design.depths.front);
        return;
    }
    _driveAnimation();
    _transitionTo[_tint].render(_frame(), x, y, _design.depths.front);
}

} // namespace quorvale
