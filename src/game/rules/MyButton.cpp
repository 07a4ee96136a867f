/*
 * Steps a toggle between idle, hovered and held on the face it shows, using the pointer state its
 * owner stored before the tick. A release inside while held goes straight to the hovered state of
 * the other face and sends that face's message, with the button's id in value1.
 */
#include "game/rules/MyButton.h"

#include "util/Int32.h"

namespace quorvale {

namespace {

struct Face {
    MyButton::State idle;
    MyButton::State over;
    MyButton::State down;
    // Sent when a click turns the button to this face.
    Message arrival;
};

constexpr Face ON{MyButton::State::Normal, MyButton::State::Over, MyButton::State::Down, Message::ButtonTurnedOn};
constexpr Face OFF{MyButton::State::NormalOff, MyButton::State::OverOff, MyButton::State::DownOff,
                   Message::ButtonTurnedOff};

} // namespace

MyButton::MyButton(Vec2 topLeft, int width, int height, IReceiver& receiver, int id)
    : _pos(topLeft),
      _left(toInt32(topLeft.x)),
      _top(toInt32(topLeft.y)),
      _right(_left + width),
      _down(_top + height),
      _receiver(receiver),
      _id(id) {}

void MyButton::tick() {
    // Relies on State listing the on states before the off ones.
    const bool isOn = _state < OFF.idle;
    const Face& face = isOn ? ON : OFF;
    // A held button ignores the pointer until the release, so dragging out and back in still flips
    // it.
    if (_state == face.down && !_mouseReleased) {
        return;
    }

    if (!_mouseInside) {
        _state = face.idle;
    } else if (_state == face.down) {
        const Face& other = isOn ? OFF : ON;
        _flipTo(other.over, other.arrival);
    } else {
        _state = _mousePressed ? face.down : face.over;
    }
}

void MyButton::_flipTo(State state, Message message) {
    _state = state;
    _receiver.messageReceiver(message, {.value1 = static_cast<double>(_id)});
}

} // namespace quorvale
