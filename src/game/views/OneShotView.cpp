/*
 * Plays a short animation once at a fixed point and then flags itself for removal. The load
 * functions describe each effect as a look: its images, speed, placement and offset. A view refers
 * to its look without copying it, so the loaded looks must outlive the views.
 */
#include "game/views/OneShotView.h"

#include "game/views/Depths.h"

namespace quorvale {

// The chili pops are laid by their top left corner and the others by their centre, so the point
// passed to the view must suit the kind.
OneShotView::PopLooks OneShotView::loadPopLooks(const ImageLoader& load) {
    return {
        {Pop::Peg, {load.frames("pegVanish", 5), HALF_SPEED, centred(depth::POP)}},
        {Pop::MultiplierPeg, {load.frames("multiplierVanish", 10), FULL_SPEED, centred(depth::POP)}},
        {Pop::LitUp, {load.frames("litUpHit", 12), HALF_SPEED, centred(depth::POP)}},
        {Pop::SplitPeg, {load.frames("splitterVanish", 10), FULL_SPEED, centred(depth::SPLIT_PEG_POP)}},
        {Pop::BumperPeg, {load.frames("bumperVanish", 9), HALF_SPEED, centred(depth::POP)}},
        {Pop::Carrot, {load.frames("carrotVanish", 6), HALF_SPEED, centred(depth::POP)}},
        {Pop::ChiliLeft, {load.frames("chiliLeftVanish", 6), HALF_SPEED, topLeft(depth::POP)}},
        {Pop::ChiliRight, {load.frames("chiliRightVanish", 6), HALF_SPEED, topLeft(depth::POP)}},
        {Pop::MiniChiliLeft, {load.frames("gronChilliLeftVanish", 6), HALF_SPEED, topLeft(depth::POP)}},
        {Pop::MiniChiliRight, {load.frames("gronChilliRightVanish", 6), HALF_SPEED, topLeft(depth::POP)}},
        {Pop::BounceEffect, {load.frames("bounceEffect", 18), HALF_SPEED, centred(depth::BOUNCE_EFFECT)}},
        {Pop::BounceEffectSmall, {load.frames("bounceEffect2_", 10), HALF_SPEED, centred(depth::BOUNCE_EFFECT)}},
    };
}

OneShotView::Look OneShotView::loadShootEffectLook(const ImageLoader& load) {
    return {load.frames("shooter_effect", 8), HALF_SPEED, topLeft(depth::SHOOT_EFFECT), {-25, 0}};
}

// The offset is applied once, here: a shot at x 100 is drawn from x 75.
OneShotView::OneShotView(const Look& look, Vec2 pos) : _look(look), _pos(pos.add(look.offset)) {
    _setupAnim(look.images, look.speed);
}

void OneShotView::_draw() {
    // The animation advances before the check, so the end is noticed in the frame that reaches it,
    // and that frame still queues an image.
    _driveAnimation();
    if (animIsFinished()) {
        flagForRemoval();
    }
    _look.placement.queue(_look.images, _frame(), _pos);
}

} // namespace quorvale
