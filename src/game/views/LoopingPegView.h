#pragma once

// The pegs that never rest: split, multiplier and lit-up pegs. A peg and its overlay each loop at their own length.

#include "game/objects/Peg.h"
#include "game/views/ImageLoader.h"
#include "game/views/ObjectView.h"

#include <map>
#include <optional>

namespace quorvale {

class LoopingPegView final : public ObjectView<const Peg> {
public:
    struct Loop {
        BitmapRenderSequence images;
        double depth;
    };
    struct Look {
        Loop peg;
        std::optional<Loop> overlay;
    };
    using Looks = std::map<ObjectKind, Look>;

    [[nodiscard]] static Looks loadLooks(const ImageLoader& load);

    LoopingPegView(const std::shared_ptr<const Peg>& peg, const Look& look);

private:
    class Layer final : public BaseView {
    public:
        Layer(const Loop& loop, const Vec2& pos);

    private:
        void _draw() override;

        const Loop& _loop;
        const Vec2& _pos;
    };

    void _drawObject(const Peg& peg) override;

    Layer _body;
    std::optional<Layer> _overlay;
};

} // namespace quorvale
