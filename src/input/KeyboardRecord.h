#pragma once

// The keyboard's share of the input record, which the format leaves empty: keys are neither recorded nor replayed.

#include "input/IKeyboardState.h"
#include "input/StateUpdater.h"
#include "util/ByteArray.h"

namespace quorvale {

struct KeyboardStateEncoder {
    static void setDataToEncode(int /*listeners*/) {}
    static void writeChanges(int /*tick*/, const IKeyboardState& /*previous*/, const IKeyboardState& /*current*/) {}
    static ByteArray toByteArray(ByteArray bytes = {}) { return bytes; }
};

using IKeyboardStateUpdater = StateUpdater<KeyboardStateEncoder>;

class KeyboardStateDecoder final : public IKeyboardStateUpdater {
public:
    KeyboardStateDecoder() : IKeyboardStateUpdater(0) {}

    void start() override {}
    void stop() override {}
    void update(int /*tick*/) override {}
};

} // namespace quorvale
