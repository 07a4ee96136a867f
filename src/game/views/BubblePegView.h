#pragma once

// A bubble peg, which plays a transition into whichever colour it finds its bubble in.

#include "game/objects/Peg.h"
#include "game/views/ImageLoader.h"
#include "game/views/ObjectView.h"

#include <array>

namespace quorvale {

class BubblePegView final : public ObjectView<const BubblePeg> {
public:
    struct ColorLook {
        BitmapRenderObject idle;
        BitmapRenderSequence arrival;
    };
    using Look = std::array<ColorLook, BubblePeg::NR_COLOR_CHANGES>;

    [[nodiscard]] static Look loadLook(const ImageLoader& load);

    BubblePegView(const std::shared_ptr<const BubblePeg>& peg, const Look& look);

private:
    void _drawObject(const BubblePeg& peg) override;

    const Look& _look;
    int _color;
};

} // namespace quorvale
