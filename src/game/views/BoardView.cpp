/*
 * Makes the matching view for each object that the board reports and draws them all once per
 * frame. The views of balls, bubbles and blinking objects keep references to the looks held here.
 * The view list is declared after the looks and so is destroyed before them.
 */
#include "game/views/BoardView.h"

#include "game/views/CarrotPartView.h"

namespace quorvale {

BoardView::BoardView(const ImageLoader& load, CarrotPictures& carrots, Whim whim)
    : _bitmapRender(load.buffer),
      _whim(whim),
      _carrots(carrots),
      _ballLook(load),
      _bubbleLook(BubblePegView::loadLook(load)),
      _blinkingLooks(BlinkingView::loadLooks(load)),
      _loopingLooks(LoopingPegView::loadLooks(load)),
      _bucketHandlerView(load, whim) {}

void BoardView::render(int tick) {
    _bucketHandlerView.render(tick);
    _baseViews.render(tick);
    // Sweeping after the render lets a view that was flagged during it be drawn a last time.
    _baseViews.sweep();
}

void BoardView::createBucketView(const std::shared_ptr<Bucket>& bucket) {
    _bucketHandlerView.createBucketView(bucket);
}

void BoardView::createBallView(const std::shared_ptr<const Ball>& ball) {
    _baseViews.add<BallView>(ball, _ballLook);
}

// A plain peg gets a blinking view without a hit flag, so it never winces. Other kinds need an
// entry in the looping looks, or at() throws.
void BoardView::createPegView(const std::shared_ptr<const Peg>& peg) {
    if (peg->kind() == ObjectKind::Peg) {
        _baseViews.add<BlinkingView>(peg, _blinkingLooks.at(peg->kind()), _whim);
    } else {
        _baseViews.add<LoopingPegView>(peg, _loopingLooks.at(peg->kind()));
    }
}

void BoardView::createBubblePegView(const std::shared_ptr<const BubblePeg>& peg) {
    _baseViews.add<BubblePegView>(peg, _bubbleLook);
}

void BoardView::createBumperPegView(const std::shared_ptr<BumperPeg>& bumper) {
    // The flag is passed by reference because the view clears it in the bumper itself, which is
    // why the bumper is not const here.
    _baseViews.add<BlinkingView>(bumper, _blinkingLooks.at(bumper->kind()), _whim, bumper->startViewBump);
}

void BoardView::createCarrotPartView(const std::shared_ptr<CarrotPart>& part) {
    _baseViews.add<CarrotPartView>(part, _carrots, _bitmapRender);
}

void BoardView::createChiliPartView(const std::shared_ptr<ChiliPart>& part) {
    _baseViews.add<BlinkingView>(part, _blinkingLooks.at(part->kind()), _whim, part->startViewHit);
}

} // namespace quorvale
