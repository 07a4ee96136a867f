#pragma once

// An animation that plays once at a point and then goes: the pops of vanishing objects, bounces and the shot.

#include "game/rules/IGameView.h"
#include "game/views/BaseView.h"
#include "game/views/ImageLoader.h"
#include "game/views/Placement.h"

#include <map>

namespace quorvale {

class OneShotView final : public BaseView {
public:
    struct Look {
        BitmapRenderSequence images;
        double speed;
        Placement placement;
        Vec2 offset{};
    };
    using PopLooks = std::map<Pop, Look>;

    [[nodiscard]] static PopLooks loadPopLooks(const ImageLoader& load);
    [[nodiscard]] static Look loadShootEffectLook(const ImageLoader& load);

    OneShotView(const Look& look, Vec2 pos);

private:
    void _draw() override;

    const Look& _look;
    Vec2 _pos;
};

} // namespace quorvale
