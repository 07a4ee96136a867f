#pragma once

// Mixes any number of sounds into stereo frames at SAMPLE_RATE. A back end calls endFrame after each of the game's
// frames, and render whenever its device wants samples: from the device's own thread or from the game's.
//
// What the game asks for during a frame is heard only after endFrame, and all together. So a sound that is started and
// then turned down is never heard at its first volume, however the two threads meet.

#include "platform/IAudioOut.h"
#include "sound/ISoundLibrary.h"
#include "sound/Limiter.h"

#include <array>
#include <mutex>
#include <vector>

namespace quorvale {

class Mixer final : public IAudioOut {
public:
    // The library must outlive the mixer.
    explicit Mixer(ISoundLibrary& library) : library(library) {}

    bool hasSound(std::string_view name) const override { return library.contains(name); }
    std::unique_ptr<IAudioChannel> play(std::string_view name, int loops, SoundTransform transform,
                                        std::function<void()> onComplete) override;

    // Hands the frame's changes over to render, and gives notice of the sounds that have ended.
    void endFrame();

    // Fills any number of frames. Sounds advance only here: while a device is suspended, render for the time that
    // passes and drop the frames, or all that was played meanwhile will sound at once.
    void render(std::span<StereoFrame> frames);

private:
    struct Instance;
    class Channel;
    using Instances = std::vector<std::shared_ptr<Instance>>;

    static constexpr std::size_t BLOCK_FRAMES = 256;

    Instances publishChanges();

    ISoundLibrary& library;
    Instances starting;

    std::mutex mutex; // guards what follows, and the voices of the playing instances
    Instances playing;
    std::array<StereoFrame, BLOCK_FRAMES> scratch;
    Limiter limiter;
};

} // namespace quorvale
