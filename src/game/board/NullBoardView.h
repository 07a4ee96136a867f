#pragma once

// The view of a board that nobody watches.

#include "game/board/IBoardView.h"

#include <memory>

namespace quorvale {

class NullBoardView : public IBoardView {
public:
    void createBucketView(const std::shared_ptr<Bucket>& /*bucket*/) override {}
    void createBallView(const std::shared_ptr<const Ball>& /*ball*/) override {}
    void createPegView(const std::shared_ptr<const Peg>& /*peg*/) override {}
    void createBubblePegView(const std::shared_ptr<const BubblePeg>& /*peg*/) override {}
    void createBumperPegView(const std::shared_ptr<BumperPeg>& /*bumper*/) override {}
    void createCarrotPartView(const std::shared_ptr<CarrotPart>& /*part*/) override {}
    void createChiliPartView(const std::shared_ptr<ChiliPart>& /*part*/) override {}
};

} // namespace quorvale
