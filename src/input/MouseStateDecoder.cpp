/*
 * Rebuilds the mouse state of each tick from the record's streams and publishes it to target,
 * passing it to any encoders on the way. The streams are read forward, one position entry per
 * listened axis and tick, so update() must be called for consecutive ticks from 0.
 */
#include "input/MouseStateDecoder.h"

#include "util/Int32.h"

namespace quorvale {

using namespace MouseListenerType;

// The base class reads the listeners before the record is moved from. Each event tick is read
// ahead, which leaves its stream at that event's coordinates.
MouseStateDecoder::MouseStateDecoder(InputRecord source, MutableMouseState& target)
    : IMouseStateUpdater(source.listeners),
      record(std::move(source)),
      target(target),
      nextPressTick(InputRecord::readEventTick(record.pressData)),
      nextReleaseTick(InputRecord::readEventTick(record.releaseData)) {}

void MouseStateDecoder::start() {
    bufferState.setAllowedQueries(listeners);
    target = bufferState;
}

void MouseStateDecoder::stop() {
    bufferState.reset(true, true);
    target = bufferState;
}

void MouseStateDecoder::update(int tick) {
    // The position survives this, and readPosition() adds the next change to it.
    target.reset();
    if (tick > record.lastTick) {
        return;
    }
    readPosition();
    readButton(tick);
    for (MouseStateEncoder* encoder : encoders) {
        encoder->writeChanges(tick, target, bufferState, true);
    }
    target = bufferState;
    bufferState.reset();
}

void MouseStateDecoder::readPosition() {
    if (const auto change = listensTo(X_POSITION) ? InputRecord::readChange(record.xData) : std::nullopt) {
        // With target at 100, a change of -5 gives 95. No change leaves the coordinate unset for
        // this tick.
        bufferState.setX(wrappingAdd(toInt32(target.getX()), *change));
    }
    if (const auto change = listensTo(Y_POSITION) ? InputRecord::readChange(record.yData) : std::nullopt) {
        bufferState.setY(wrappingAdd(toInt32(target.getY()), *change));
    }
}

void MouseStateDecoder::readButton(int tick) {
    // An empty nextPressTick equals no tick, so nothing is read past the last press.
    if (listensTo(PRESS) && tick == nextPressTick) {
        const int x = InputRecord::readPressCoordinate(record.pressData);
        const int y = InputRecord::readPressCoordinate(record.pressData);
        bufferState.setPressed(x, y);
        nextPressTick = InputRecord::readEventTick(record.pressData);
    }
    if (listensTo(RELEASE) && tick == nextReleaseTick) {
        const int x = InputRecord::readReleaseCoordinate(record.releaseData);
        const int y = InputRecord::readReleaseCoordinate(record.releaseData);
        bufferState.setReleased(x, y);
        nextReleaseTick = InputRecord::readEventTick(record.releaseData);
    }
}

} // namespace quorvale
