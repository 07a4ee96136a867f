/*
 * Appends each tick's differences between two mouse states to the record's bit streams. With
 * write-back, the current state takes on the values as capped for the record, and the next tick's
 * change is counted from those. Ticks must arrive without gaps, because position entries carry no
 * tick number.
 */
#include "input/MouseStateEncoder.h"

#include "debug/Debug.h"
#include "util/Int32.h"

namespace quorvale {
namespace {

// Gives the coordinate as recorded, if it has changed.
std::optional<int> writePosition(BitBuffer& data, double previous, double current) {
    const int from = toInt32(previous);
    // A move from 100 to 1500 is capped to 1023 and gives 1123. If that is written back and the
    // pointer rests, the next tick records the remaining 377.
    const int change = InputRecord::writeChange(data, wrappingAdd(toInt32(current), wrappingMul(from, -1)));
    return change != 0 ? std::optional(wrappingAdd(from, change)) : std::nullopt;
}

} // namespace

void MouseStateEncoder::setDataToEncode(int listeners) {
    // The streams start empty again, but the tick count goes on from where it was.
    record = {.listeners = listeners, .lastTick = record.lastTick};
}

void MouseStateEncoder::writeChanges(int tick, const IMouseState& previousState, MutableMouseState& currentState,
                                     bool updateCurrentState) {
    Debug::check(tick - 1 == record.lastTick, "Argument 'tick' must be 0 the first time function 'writeChanges' is "
                                              "called or be equal to the last value of 'tick' plus one.");
    record.lastTick = tick;
    // Takes the written values when the caller's state must stay as it is. As a copy it also has
    // the same allowed queries, which the setters check.
    MutableMouseState discarded = currentState;
    write(tick, previousState, currentState, updateCurrentState ? currentState : discarded);
}

ByteArray MouseStateEncoder::toByteArray(ByteArray bytes) const {
    if (record.lastTick >= 0) {
        record.appendTo(bytes);
    }
    return bytes;
}

void MouseStateEncoder::write(int tick, const IMouseState& previous, const IMouseState& current,
                              MutableMouseState& writtenBack) {
    const auto records = [this](int flag) { return (record.listeners & flag) != 0; };
    if (records(MouseListenerType::X_POSITION)) {
        if (const auto x = writePosition(record.xData, previous.getX(), current.getX())) {
            writtenBack.setX(*x);
        }
    }
    if (records(MouseListenerType::Y_POSITION)) {
        if (const auto y = writePosition(record.yData, previous.getY(), current.getY())) {
            writtenBack.setY(*y);
        }
    }
    // The mask is tested first, since asking for a press that is not listened to is forbidden.
    if (records(MouseListenerType::PRESS) && current.isPressed()) {
        record.pressData.writeInt(tick);
        const int x = InputRecord::writePressCoordinate(record.pressData, toInt32(current.getPressX()));
        const int y = InputRecord::writePressCoordinate(record.pressData, toInt32(current.getPressY()));
        // With write-back, current and writtenBack are one object. Setting the press a second time
        // clears its release, so the test below finds none.
        writtenBack.setPressed(x, y);
    }
    if (records(MouseListenerType::RELEASE) && current.isReleased()) {
        record.releaseData.writeInt(tick);
        const int x = InputRecord::writeReleaseCoordinate(record.releaseData, toInt32(current.getReleaseX()));
        const int y = InputRecord::writeReleaseCoordinate(record.releaseData, toInt32(current.getReleaseY()));
        writtenBack.setReleased(x, y);
    }
}

} // namespace quorvale
