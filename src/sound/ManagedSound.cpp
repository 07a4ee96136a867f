/*
 * Starts instances of an asset, lists those that play and tells the manager through mayBePlaying.
 */
#include "sound/ManagedSound.h"

#include "sound/SoundManager.h"

#include <algorithm>

namespace quorvale {

std::shared_ptr<ManagedSoundChannel> ManagedSound::loop(double volume, double pan, int loops) {
    auto instance = std::make_shared<ManagedSoundChannel>(manager, asset, loops, SoundTransform{volume, pan});
    // An instance that is not playing is not listed, but the caller still gets it, so the handle
    // is not null.
    if (instance->isPlaying()) {
        activeSounds.push_back(instance);
        manager.mayBePlaying = true;
    }
    return instance;
}

bool ManagedSound::isPlaying() const {
    return std::any_of(activeSounds.begin(), activeSounds.end(),
                       [](const auto& instance) { return instance->isPlaying(); });
}

} // namespace quorvale
