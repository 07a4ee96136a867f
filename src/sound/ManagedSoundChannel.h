#pragma once

// One instance of a sound, with a volume and a pan of its own that can change over time. What is heard is its volume
// times its manager's. Once it has stopped playing, nothing that is asked of it has any effect.

#include "platform/IAudioOut.h"
#include "sound/Ramp.h"

#include <memory>
#include <optional>
#include <string_view>

namespace quorvale {

class SoundManager;

class ManagedSoundChannel {
public:
    // Starts the instance; it is finished from the start if the asset cannot be played.
    ManagedSoundChannel(const SoundManager& manager, std::string_view asset, int loops, SoundTransform transform);
    ManagedSoundChannel(const ManagedSoundChannel&) = delete;
    ManagedSoundChannel& operator=(const ManagedSoundChannel&) = delete;

    bool isPlaying() const { return channel != nullptr; }

    // These two apply at once and cancel the fade or the slide.
    void setVolume(double volume);
    void setPan(double pan);

    void fadeTo(double volume, double milliseconds);
    void fadeToAndStop(double volume, double milliseconds);
    void panTo(double pan, double milliseconds);
    void stop() { channel.reset(); }
    void update();

    // The output's notice that the asset has ended.
    void soundComplete() { stop(); }

private:
    void apply();

    const SoundManager& manager;
    std::unique_ptr<IAudioChannel> channel;
    SoundTransform target;
    SoundTransform applied;
    std::optional<Fade> fade;
    std::optional<Ramp> slide;
    bool stopAfterFade = false;
};

} // namespace quorvale
