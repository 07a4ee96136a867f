/*
 * Compares the peg's colour with the one last drawn and plays the new colour's arrival when they
 * differ, then settles on its idle image.
 */
#include "game/views/BubblePegView.h"

#include "game/views/Depths.h"

namespace quorvale {

// Indexed by colour. An arrival is named after the colour it leaves: yellow's is the transition
// out of pink. Pink's is empty and ends at its first drive, so pink appears at once.
BubblePegView::Look BubblePegView::loadLook(const ImageLoader& load) {
    constexpr int TRANSITION_IMAGES = 7;
    return {{
        {load.image("bubblePinkAwake"), load.sequence({})},
        {load.image("bubbleYellowAwake"), load.frames("bubblePinkColorTransition", TRANSITION_IMAGES)},
        {load.image("bubblePurpleAwake"), load.frames("bubbleYellowColorTransition", TRANSITION_IMAGES)},
    }};
}

BubblePegView::BubblePegView(const std::shared_ptr<const BubblePeg>& peg, const Look& look)
    : ObjectView(peg), _look(look), _color(peg->color()) {
    // A new peg shows its idle image straight away, without a transition.
    _finishAnim();
}

void BubblePegView::_drawObject(const BubblePeg& peg) {
    const ColorLook& look = _look.at(peg.color());
    if (std::exchange(_color, peg.color()) != peg.color()) {
        _setupAnim(look.arrival, FULL_SPEED);
    }
    _driveAnimation();
    if (animIsFinished()) {
        look.idle.renderMiddle(peg.pos().x, peg.pos().y, depth::OBJECT);
    } else {
        look.arrival.renderMiddle(_frame(), peg.pos().x, peg.pos().y, depth::OBJECT);
    }
}

} // namespace quorvale
