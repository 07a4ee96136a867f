#pragma once

// A piece of a carrot, of any kind. Its first hit starts an animation that no later one disturbs.

#include "game/objects/CarrotPart.h"
#include "game/views/CarrotPictures.h"
#include "game/views/Depths.h"
#include "game/views/ObjectView.h"

#include <utility>

namespace quorvale {

class CarrotPartView final : public ObjectView<CarrotPart> {
public:
    CarrotPartView(const std::shared_ptr<CarrotPart>& part, CarrotPictures& pictures, BitmapRender& buffer)
        : ObjectView(part), _pictures(buffer, pictures.get(part->kind(), part->rotationType())) {}

private:
    void _drawObject(CarrotPart& part) override {
        if (!_isHit && std::exchange(part.startViewHit, false)) {
            _setupAnim(_pictures, HALF_SPEED);
            _isHit = true;
        }
        if (_isHit) {
            _driveAnimation();
        }
        _pictures.renderMiddle(_frame(), part.pos().x, part.pos().y, depth::OBJECT);
    }

    BitmapRenderSequence _pictures;
    bool _isHit = false;
};

} // namespace quorvale
