#pragma once

// Playback of the library's sounds by name.

#include <functional>
#include <memory>
#include <string_view>

namespace quorvale {

struct SoundTransform {
    double volume = 1; // 0 to 1
    double pan = 0;    // -1 (left) to 1 (right)

    bool operator==(const SoundTransform&) const = default;
};

// One playing instance. It must not outlive the output that made it. Destroying it stops the sound, without a notice.
class IAudioChannel {
public:
    virtual ~IAudioChannel() = default;
    virtual void setTransform(SoundTransform transform) = 0;
};

class IAudioOut {
public:
    virtual ~IAudioOut() = default;
    virtual bool hasSound(std::string_view name) const = 0;

    // Plays the sound once and then `loops` times more; null when it cannot be played.
    // onComplete is called between frames when the sound has ended by itself, and may destroy the channel.
    virtual std::unique_ptr<IAudioChannel> play(std::string_view name, int loops, SoundTransform transform,
                                                std::function<void()> onComplete) = 0;
};

} // namespace quorvale
