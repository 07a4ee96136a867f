/*
 * Carries sounds from the game to the device. An instance waits in starting until endFrame moves
 * it into playing, along with the frame's transforms and stops, and render adds up the voices
 * found there. The mutex keeps endFrame and render apart, but play fills starting without it, so
 * play and endFrame must share a thread.
 */
#include "sound/Mixer.h"

#include "sound/Voice.h"

#include <algorithm>
#include <utility>

namespace quorvale {

// Shared by the mixer and the channel, as either may be done with it first. Only the voice is touched by render.
struct Mixer::Instance {
    Voice voice;
    SoundTransform transform;
    std::function<void()> onComplete;
    bool stopped = false;
};

class Mixer::Channel final : public IAudioChannel {
public:
    explicit Channel(std::shared_ptr<Instance> instance) : instance(std::move(instance)) {}
    Channel(const Channel&) = delete;
    Channel& operator=(const Channel&) = delete;
    // Leaves the voice alone, as render may be using it; the next endFrame releases it.
    ~Channel() override { instance->stopped = true; }

    void setTransform(SoundTransform transform) override { instance->transform = transform; }

private:
    std::shared_ptr<Instance> instance;
};

std::unique_ptr<IAudioChannel> Mixer::play(std::string_view name, int loops, SoundTransform transform,
                                           std::function<void()> onComplete) {
    std::unique_ptr<ISoundReader> reader = library.open(name);
    if (!reader) {
        return nullptr;
    }
    Instance instance{Voice(std::move(reader), loops), transform, std::move(onComplete)};
    starting.push_back(std::make_shared<Instance>(std::move(instance)));
    return std::make_unique<Channel>(starting.back());
}

void Mixer::endFrame() {
    // Outside the lock: a listener may take its time, and may start and stop sounds.
    for (const auto& ended : publishChanges()) {
        // A listener called earlier in this loop may have stopped this sound, which then gets no
        // notice. The list keeps the running function alive even if its listener drops the
        // channel.
        if (!ended->stopped && ended->onComplete) {
            ended->onComplete();
        }
    }
}

// Answers with the instances that have ended.
Mixer::Instances Mixer::publishChanges() {
    const std::scoped_lock lock(mutex);
    playing.insert(playing.end(), starting.begin(), starting.end());
    starting.clear();

    Instances ended;
    for (auto& instance : playing) {
        if (instance->stopped) {
            // Repeated each frame until the voice ends, which does not restart the ramp, as the
            // wanted gain stays the same. A sound stopped before it was heard ends at once.
            instance->voice.release();
        } else {
            instance->voice.setTransform(instance->transform);
        }
        if (instance->voice.hasEnded()) {
            // Leaves a null for the erase below, since erasing here would upset the loop.
            ended.push_back(std::exchange(instance, nullptr));
        }
    }
    std::erase(playing, nullptr);
    return ended;
}

void Mixer::render(std::span<StereoFrame> frames) {
    std::fill(frames.begin(), frames.end(), StereoFrame{});
    const std::scoped_lock lock(mutex);
    // With blocks of 256, 600 frames are done as 256, 256 and 88, so scratch is large enough.
    for (std::size_t first = 0; first < frames.size(); first += BLOCK_FRAMES) {
        const std::size_t count = std::min(BLOCK_FRAMES, frames.size() - first);
        for (const auto& instance : playing) {
            instance->voice.addTo(frames.subspan(first, count), std::span(scratch).first(count));
        }
    }
    limiter.process(frames);
}

} // namespace quorvale
