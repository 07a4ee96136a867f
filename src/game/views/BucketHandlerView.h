#pragma once

// Owns the five bucket characters and decides who waves: all of them once all are lit, the last grey one while it is
// alone, and otherwise now and then any that is grey.

#include "game/views/BucketView.h"

#include <deque>
#include <memory>

namespace quorvale {

class BucketHandlerView {
public:
    BucketHandlerView(const ImageLoader& load, Whim whim) : _load(load), _whim(whim) {}

    void createBucketView(const std::shared_ptr<Bucket>& bucket) { _bucketViews.emplace_back(bucket, _load, _whim); }

    // A wave that is chosen in one frame shows from the next.
    void render(int tick);

private:
    void _chooseWaves();
    void _waveAtRandom();

    ImageLoader _load;
    Whim _whim;
    std::deque<BucketView> _bucketViews;
};

} // namespace quorvale
