#pragma once

// Everything that stands or flies on the board. It owns a view for each object, and the looks that those share.
// Its sweep comes before the flush, so whatever a view of its list queues must be shared or outlast that view.

#include "game/board/IBoardView.h"
#include "game/views/BallView.h"
#include "game/views/BlinkingView.h"
#include "game/views/BubblePegView.h"
#include "game/views/BucketHandlerView.h"
#include "game/views/CarrotPictures.h"
#include "game/views/LoopingPegView.h"
#include "game/views/ViewList.h"

namespace quorvale {

class BoardView final : public IBoardView {
public:
    BoardView(const ImageLoader& load, CarrotPictures& carrots, Whim whim);

    void render(int tick);

    void createBucketView(const std::shared_ptr<Bucket>& bucket) override;
    void createBallView(const std::shared_ptr<const Ball>& ball) override;
    void createPegView(const std::shared_ptr<const Peg>& peg) override;
    void createBubblePegView(const std::shared_ptr<const BubblePeg>& peg) override;
    void createBumperPegView(const std::shared_ptr<BumperPeg>& bumper) override;
    void createCarrotPartView(const std::shared_ptr<CarrotPart>& part) override;
    void createChiliPartView(const std::shared_ptr<ChiliPart>& part) override;

private:
    BitmapRender& _bitmapRender;
    Whim _whim;

    CarrotPictures& _carrots;
    BallView::Look _ballLook;
    BubblePegView::Look _bubbleLook;
    BlinkingView::Looks _blinkingLooks;
    LoopingPegView::Looks _loopingLooks;

    BucketHandlerView _bucketHandlerView;
    ViewList _baseViews;
};

} // namespace quorvale
