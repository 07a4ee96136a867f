/*
 * Creates a sound on the first request for its name and finds it again through registry. The
 * sounds live in a list, so the pointers in registry stay valid as more are added.
 */
#include "sound/SoundManager.h"

#include <stdexcept>

namespace quorvale {

ManagedSound& SoundManager::myGet(std::string_view name, std::string_view asset) {
    auto found = registry.find(name);
    if (found == registry.end()) {
        found = registry.emplace(name, &sounds.emplace_back(*this, asset)).first;
    }
    return *found->second;
}

ManagedSound& SoundManager::get(std::string_view name) {
    for (const char* prefix : {"", "sound.", "snd."}) {
        const std::string asset = std::string(prefix).append(name);
        // A name already registered matches on the first pass, and myGet then ignores the asset.
        if (registry.contains(name) || audio.hasSound(asset)) {
            return myGet(name, asset);
        }
    }
    throw std::runtime_error("Failed to find sound " + std::string(name));
}

void SoundManager::setVolume(double newVolume) {
    volume = newVolume;
    fade.reset();
}

void SoundManager::fadeTo(double targetVolume, double milliseconds) {
    fade.emplace(volume, targetVolume, clock.getMilliseconds(), milliseconds);
}

void SoundManager::stopAll() {
    for (ManagedSound& sound : sounds) {
        sound.stop();
    }
}

void SoundManager::update() {
    if (fade) {
        const double now = clock.getMilliseconds();
        // Comes before the sounds, so that they are updated under the new volume.
        volume = fade->volumeAt(now);
        if (fade->isOver(now)) {
            fade.reset();
        }
    }
    if (mayBePlaying) {
        mayBePlaying = false;
        for (ManagedSound& sound : sounds) {
            // Kept out of the condition below, which would skip the sounds after the first one
            // playing.
            sound.update();
            mayBePlaying = mayBePlaying || sound.isPlaying();
        }
    }
}

} // namespace quorvale
