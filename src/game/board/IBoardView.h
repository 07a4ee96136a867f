#pragma once

// What the board asks of whoever shows it: one call for each object that can be seen, in the order of their creation.
//
// A view that is made here shares the ownership of its object and is never called by it. It reads the object's position
// and flags, clears the flags that are there for it, and ends itself when it finds `removeFlag()` set: it can then
// still draw the object a last time, although the board has dropped it. See game/objects/BoardObject.h.

#include "game/objects/Ball.h"
#include "game/objects/Bucket.h"
#include "game/objects/CarrotPart.h"
#include "game/objects/Chili.h"
#include "game/objects/Peg.h"

#include <memory>

namespace quorvale {

class IBoardView {
public:
    virtual ~IBoardView() = default;

    // The five buckets come first of all, from left to right.
    virtual void createBucketView(const std::shared_ptr<Bucket>& bucket) = 0;
    virtual void createBallView(const std::shared_ptr<const Ball>& ball) = 0;
    // A plain, multiplier, lit-up or split peg, as its `kind()` says.
    virtual void createPegView(const std::shared_ptr<const Peg>& peg) = 0;
    virtual void createBubblePegView(const std::shared_ptr<const BubblePeg>& peg) = 0;
    virtual void createBumperPegView(const std::shared_ptr<BumperPeg>& bumper) = 0;
    // Any of the four kinds of piece.
    virtual void createCarrotPartView(const std::shared_ptr<CarrotPart>& part) = 0;
    // The middle, the left half or the right half of a chili or mini chili.
    virtual void createChiliPartView(const std::shared_ptr<ChiliPart>& part) = 0;
};

} // namespace quorvale
