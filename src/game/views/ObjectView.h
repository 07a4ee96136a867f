#pragma once

// The base of the views of things that come and go on the board. It shares the ownership of its object, so it can draw
// it a last time after the board has dropped it, and it ends with that frame.

#include "game/views/BaseView.h"

#include <memory>
#include <utility>

namespace quorvale {

template <class Object>
class ObjectView : public BaseView {
protected:
    explicit ObjectView(std::shared_ptr<Object> object) : _object(std::move(object)) {}

private:
    virtual void _drawObject(Object& object) = 0;

    void _draw() final {
        if (_object->removeFlag()) {
            flagForRemoval();
        }
        _drawObject(*_object);
    }

    std::shared_ptr<Object> _object;
};

} // namespace quorvale
