#pragma once

// A toggle with an on face and an off face, each idle, hovered or held. A press and a release, both seen with the
// pointer inside, flip it. It neither reads the pointer nor holds a picture: its owner hands it the pointer every tick,
// and a view reads its state. The receiver is not owned.

#include "game/objects/Message.h"
#include "math/Vec2.h"

namespace quorvale {

class MyButton {
public:
    // The values number the pictures.
    enum class State { Normal, Over, Down, NormalOff, OverOff, DownOff };

    // All four edges belong to the button. It starts on and idle, and sends nothing yet.
    MyButton(Vec2 topLeft, int width, int height, IReceiver& receiver, int id);

    [[nodiscard]] const Vec2& pos() const { return _pos; }
    [[nodiscard]] State getState() const { return _state; }
    // Neither hovered nor held.
    [[nodiscard]] bool isIdle() const { return _state == State::Normal || _state == State::NormalOff; }

    // The pointer for the next tick, and whether a press or a release happened since the one before.
    void setMouseState(int x, int y, bool pressed, bool released) {
        _mouseInside = x >= _left && x <= _right && y >= _top && y <= _down;
        _mousePressed = pressed;
        _mouseReleased = released;
    }

    void tick();

    // These send their message even if the button already shows that face.
    void turnOn() { _flipTo(State::Normal, Message::ButtonTurnedOn); }
    void turnOff() { _flipTo(State::NormalOff, Message::ButtonTurnedOff); }

private:
    void _flipTo(State state, Message message);

    Vec2 _pos;
    int _left;
    int _top;
    int _right;
    int _down;
    IReceiver& _receiver;
    int _id;
    State _state = State::Normal;
    bool _mouseInside = false;
    bool _mousePressed = false;
    bool _mouseReleased = false;
};

} // namespace quorvale
