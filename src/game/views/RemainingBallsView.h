#pragma once

// The strip of balls that wait behind the one in the launcher. It moves up whenever their number changes.

#include "game/views/BaseView.h"
#include "game/views/ImageLoader.h"

#include <array>

namespace quorvale {

class RemainingBallsView final : public BaseView {
public:
    // It starts at rest.
    RemainingBallsView(const ImageLoader& load, int nrBalls);

    // A negative count stands for none.
    void setNrBalls(int nrBalls);

private:
    static constexpr int MOST_BALLS_SEEN = 3;

    void _draw() override;
    [[nodiscard]] const BitmapRenderSequence& _images() const;

    // By the number of balls that they end on.
    std::array<BitmapRenderSequence, MOST_BALLS_SEEN + 1> _sequences;
    int _nrBalls = 0;
};

} // namespace quorvale
