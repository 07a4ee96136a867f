#pragma once

// The music. One player serves all three phases, so that its switch keeps its state between them.

#include "game/audio/Player.h"

#include <string_view>

namespace quorvale {

class Music : public Player {
public:
    static constexpr double SOUND_VOLUME = 0.5;

    Music(IAudioOut& audio, const IClock& clock) : Player(audio, clock) {}

    // Each call starts a further loop; stopping fades out all that are playing then.
    void playIntroLoop() { _sound(INTRO_LOOP).loop(SOUND_VOLUME); }
    void stopIntroLoop() { _fadeOut(INTRO_LOOP); }
    void playGameLoop() { _sound(GAME_LOOP).loop(SOUND_VOLUME); }
    void stopGameLoop() { _fadeOut(GAME_LOOP); }

    void playGameOver() { _sound("game_over1").play(SOUND_VOLUME); }
    void playLevelCleared() { _sound("level_clear1").play(SOUND_VOLUME); }

private:
    static constexpr std::string_view INTRO_LOOP = "quorvale_intro2";
    static constexpr std::string_view GAME_LOOP = "quorvale_loop1";
};

} // namespace quorvale
