#pragma once

// Writes the input record, tick by tick. It can write what it has recorded back into the state, so that a live game
// sees exactly what its replay will see.

#include "input/InputRecord.h"
#include "input/MutableMouseState.h"
#include "input/StateUpdater.h"

namespace quorvale {

class MouseStateEncoder {
public:
    void setDataToEncode(int listeners);

    // Writing a press back drops a release of the same tick, so the record never holds both.
    void writeChanges(int tick, const IMouseState& previousState, MutableMouseState& currentState,
                      bool updateCurrentState = false);

    // Appends the record; nothing when no tick was written.
    ByteArray toByteArray(ByteArray bytes = {}) const;

private:
    void write(int tick, const IMouseState& previous, const IMouseState& current, MutableMouseState& writtenBack);

    InputRecord record;
};

using IMouseStateUpdater = StateUpdater<MouseStateEncoder>;

} // namespace quorvale
