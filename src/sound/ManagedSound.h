#pragma once

// One asset and all of its instances that are playing. It shares each instance with whoever started it, so that a
// caller's handle stays safe to use after the instance has ended.

#include "sound/ManagedSoundChannel.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace quorvale {

class ManagedSound {
public:
    static constexpr int ENDLESS = 999999999;

    ManagedSound(SoundManager& manager, std::string_view asset) : manager(manager), asset(asset) {}
    ManagedSound(const ManagedSound&) = delete;
    ManagedSound& operator=(const ManagedSound&) = delete;
    ~ManagedSound() { stop(); }

    std::shared_ptr<ManagedSoundChannel> play(double volume = 1, double pan = 0) { return loop(volume, pan, 0); }
    std::shared_ptr<ManagedSoundChannel> loop(double volume = 1, double pan = 0, int loops = ENDLESS);

    bool isPlaying() const;

    // Each of these acts on every instance that is playing now.
    void stop() { forEach(&ManagedSoundChannel::stop); }
    void setVolume(double volume) { forEach(&ManagedSoundChannel::setVolume, volume); }
    void setPan(double pan) { forEach(&ManagedSoundChannel::setPan, pan); }
    void fadeTo(double volume, double ms) { forEach(&ManagedSoundChannel::fadeTo, volume, ms); }
    void fadeToAndStop(double volume, double ms) { forEach(&ManagedSoundChannel::fadeToAndStop, volume, ms); }
    void panTo(double pan, double ms) { forEach(&ManagedSoundChannel::panTo, pan, ms); }
    void update() { forEach(&ManagedSoundChannel::update); }

private:
    template <typename... Arguments>
    void forEach(void (ManagedSoundChannel::*operation)(Arguments...), Arguments... arguments) {
        for (const auto& instance : activeSounds) {
            (instance.get()->*operation)(arguments...);
        }
        std::erase_if(activeSounds, [](const auto& instance) { return !instance->isPlaying(); });
    }

    SoundManager& manager;
    std::string asset;
    std::vector<std::shared_ptr<ManagedSoundChannel>> activeSounds; // oldest first
};

} // namespace quorvale
