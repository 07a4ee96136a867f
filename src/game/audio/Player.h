#pragma once

// What the effects and the music have in common: a sound manager of their own and a switch. Cues play whatever the
// switch says, so a loop that was started in silence is heard as soon as the switch goes on.

#include "platform/IAudioOut.h"
#include "platform/IClock.h"
#include "sound/SoundManager.h"

#include <string_view>

namespace quorvale {

class Player {
public:
    [[nodiscard]] bool isSoundOn() const { return _isSoundOn; }

    void soundOn() {
        _isSoundOn = true;
        _manager.fadeTo(1, FADE_MILLISECONDS);
    }

    void soundOff() {
        _isSoundOn = false;
        _manager.fadeTo(0, FADE_MILLISECONDS);
    }

    // Without a fade.
    void soundOffDirect() {
        _isSoundOn = false;
        _manager.setVolume(0);
    }

    // Advances the fades. Every phase calls it once a tick.
    void update() { _manager.update(); }

protected:
    Player(IAudioOut& audio, const IClock& clock) : _manager(audio, clock) {}

    [[nodiscard]] ManagedSound& _sound(std::string_view asset) { return _manager.getFromClass(asset); }
    void _fadeOut(std::string_view asset) { _sound(asset).fadeToAndStop(0, FADE_MILLISECONDS); }

    SoundManager _manager;

private:
    static constexpr double FADE_MILLISECONDS = 300;

    bool _isSoundOn = true;
};

} // namespace quorvale
