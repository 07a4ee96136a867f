/*
 * Draws a peg as a looping body with, for some kinds, a looping overlay. The view gives both
 * layers its own age as their tick, so they start together and then wrap separately. The layers
 * refer to their loops without copying them, so the table from loadLooks must outlive the views.
 */
#include "game/views/LoopingPegView.h"

#include "game/views/Depths.h"

namespace quorvale {

LoopingPegView::Looks LoopingPegView::loadLooks(const ImageLoader& load) {
    return {
        {ObjectKind::SplitPeg, {{load.frames("splitterLoop", 32), depth::OBJECT}, std::nullopt}},
        {ObjectKind::MultiplierPeg,
         {{load.frames("multiplierLoop", 26), depth::SPECIAL_PEG},
          Loop{load.frames("multiplierFX_", 32), depth::MULTIPLIER_SPARKLES}}},
        {ObjectKind::LitUpPeg,
         {{load.sequence({{"litUpLoop", 1, 9}, {"litUpLoop", 11, 32}}), depth::SPECIAL_PEG},
          Loop{load.frames("litUpFX_", 36), depth::LIT_UP_HALO}}},
    };
}

LoopingPegView::LoopingPegView(const std::shared_ptr<const Peg>& peg, const Look& look)
    : ObjectView(peg), _body(look.peg, peg->pos()) {
    // A split peg has no overlay in the table, so its second layer stays empty and is skipped when
    // drawing.
    if (look.overlay) {
        _overlay.emplace(*look.overlay, peg->pos());
    }
}

void LoopingPegView::_drawObject(const Peg& /*peg*/) {
    _body.render(_ticksSinceFirstRender());
    if (_overlay) {
        _overlay->render(_ticksSinceFirstRender());
    }
}

LoopingPegView::Layer::Layer(const Loop& loop, const Vec2& pos) : _loop(loop), _pos(pos) {
    _setupAnim(loop.images, HALF_SPEED);
}

void LoopingPegView::Layer::_draw() {
    _driveAnimationLoop();
    _loop.images.renderMiddle(_frame(), _pos.x, _pos.y, _loop.depth);
}

} // namespace quorvale
