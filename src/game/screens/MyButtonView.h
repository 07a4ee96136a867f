#pragma once

// Shows a toggle button through a clip that has one frame for each of its states.

#include "game/rules/MyButton.h"
#include "render/Clip.h"

#include <memory>

namespace quorvale {

class MyButtonView {
public:
    // The clip goes on top of the container's other children.
    MyButtonView(const MyButton& button, std::unique_ptr<Clip> clip, DisplayObjectContainer& container)
        : _button(button), _clip(std::move(clip)) {
        _clip->setX(button.pos().x);
        _clip->setY(button.pos().y);
        container.addChild(*_clip);
    }

    void render() { _clip->gotoAndStop(static_cast<int>(_button.getState()) + 1); }

private:
    const MyButton& _button;
    std::unique_ptr<Clip> _clip;
};

} // namespace quorvale
