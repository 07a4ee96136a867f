#pragma once

// Plays the sounds of a pack on SDL's default audio device. The device pulls from the mixer on a thread of its own, so
// the delay does not depend on the game's frame rate. Without a device it says so once, and no sound can be played.

#include "platform/IAudioOut.h"
#include "sound/Mixer.h"
#include "sound/SoundLibrary.h"

#include <cstdint>
#include <span>

namespace quorvale {

class SdlAudioOut final : public IAudioOut {
public:
    // The pack must outlive the output.
    explicit SdlAudioOut(std::span<const std::uint8_t> pack);
    SdlAudioOut(const SdlAudioOut&) = delete;
    SdlAudioOut& operator=(const SdlAudioOut&) = delete;
    ~SdlAudioOut() override;

    bool hasSound(std::string_view name) const override { return mixer.hasSound(name); }
    std::unique_ptr<IAudioChannel> play(std::string_view name, int loops, SoundTransform transform,
                                        std::function<void()> onComplete) override;

    // Call it as soon as a frame's ticks have run: nothing that they played is heard before.
    void endFrame() { mixer.endFrame(); }

private:
    SoundLibrary library;
    Mixer mixer{library};
    std::uint32_t device = 0; // 0 for none
};

} // namespace quorvale
