#pragma once

// Plays an input record back in the live reader's place. After the record's last tick the pointer stands still.

#include "input/InputRecord.h"
#include "input/MouseStateEncoder.h"

#include <optional>

namespace quorvale {

class MouseStateDecoder final : public IMouseStateUpdater {
public:
    MouseStateDecoder(InputRecord source, MutableMouseState& target);

    void start() override;
    void stop() override;
    void update(int tick) override;

private:
    void readPosition();
    void readButton(int tick);

    InputRecord record;
    MutableMouseState& target;
    MutableMouseState bufferState;
    std::optional<int> nextPressTick;
    std::optional<int> nextReleaseTick;
};

} // namespace quorvale
