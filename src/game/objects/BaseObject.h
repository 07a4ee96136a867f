#pragma once

// The base of every object of the game, on the board or not: a position in pixels and a removal flag. The position is
// only ever overwritten in place, so a view may keep the reference and follow the object.

#include "math/Vec2.h"
#include "util/SlotList.h"

namespace quorvale {

class BaseObject : public SlotListMember {
public:
    virtual ~BaseObject() = default;

    [[nodiscard]] const Vec2& pos() const { return _pos; }

    virtual void tick() {}
    void setPos(Vec2 pos) { _pos = pos; }
    // Called once, by the sweep that drops the object.
    virtual void cleanUp() {}
    void flagForRemoval() { setRemoveFlag(); }

protected:
    explicit BaseObject(Vec2 pos) : _pos(pos) {}

private:
    Vec2 _pos;
};

} // namespace quorvale
