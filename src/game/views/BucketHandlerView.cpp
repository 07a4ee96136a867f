/*
 * Renders the bucket views and then decides from their tints which of them should wave. The number
 * of grey ones picks the rule: with two or more, chance picks one now and then, and otherwise the
 * wave is renewed in every frame.
 */
#include "game/views/BucketHandlerView.h"

#include <algorithm>

namespace quorvale {
namespace {

// Asked for anew in every frame, so it never runs out.
constexpr int ENDLESS_WAVE = 9999;
// One chance per frame for the whole group, not for each bucket.
constexpr int WAVE_ODDS = 80;
constexpr int SHORTEST_WAVE = 30;
constexpr int WAVE_SPREAD = 240;

} // namespace

void BucketHandlerView::render(int tick) {
    for (BucketView& view : _bucketViews) {
        view.render(tick);
    }
    _chooseWaves();
}

void BucketHandlerView::_chooseWaves() {
    const auto nrGrey = std::count_if(_bucketViews.begin(), _bucketViews.end(),
                                      [](const BucketView& view) { return !view.isColored(); });
    if (nrGrey > 1) {
        _waveAtRandom();
        return;
    }
    for (BucketView& view : _bucketViews) {
        // With none grey this holds for every view, and with one grey for that one alone.
        if (nrGrey == 0 || !view.isColored()) {
            view.animate(ENDLESS_WAVE);
        }
    }
}

void BucketHandlerView::_waveAtRandom() {
    if (!_whim.oneIn(WAVE_ODDS)) {
        return;
    }
    BucketView& view = _bucketViews[_whim.below(static_cast<int>(_bucketViews.size()))];
    // A pick that is colored or already waving is dropped, not drawn again, so waves get rarer as
    // more buckets are lit.
    if (!view.isColored() && !view.isAnimating()) {
        // Gives 30 to 269 frames.
        view.animate(SHORTEST_WAVE + _whim.below(WAVE_SPREAD));
    }
}

} // namespace quorvale
