#pragma once

// A registry of sounds under one master volume. Fades are timed on the millisecond clock but advance only in update.
// The manager owns its sounds; references to them last as long as it does.

#include "platform/IAudioOut.h"
#include "platform/IClock.h"
#include "sound/ManagedSound.h"
#include "sound/Ramp.h"

#include <list>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace quorvale {

class SoundManager {
public:
    SoundManager(IAudioOut& audio, const IClock& clock) : audio(audio), clock(clock) {}
    SoundManager(const SoundManager&) = delete;
    SoundManager& operator=(const SoundManager&) = delete;

    // The first call for a name decides its asset.
    ManagedSound& myGet(std::string_view name, std::string_view asset);
    ManagedSound& getFromClass(std::string_view asset) { return myGet(asset, asset); }

    // Looks for the asset under the name, then with "sound." and "snd." before it; throws std::runtime_error.
    ManagedSound& get(std::string_view name);

    double getVolume() const { return volume; }

    // Cancels a fade. Playing instances follow at the next update.
    void setVolume(double newVolume);
    void fadeTo(double targetVolume, double milliseconds);
    void stopAll();
    void update();

private:
    friend class ManagedSound;
    friend class ManagedSoundChannel;

    IAudioOut& audio;
    const IClock& clock;
    double volume = 1;
    std::optional<Fade> fade;
    std::list<ManagedSound> sounds; // in the order of their creation
    std::map<std::string, ManagedSound*, std::less<>> registry;
    bool mayBePlaying = false; // spares a silent replay the walk over all sounds in every tick
};

} // namespace quorvale
