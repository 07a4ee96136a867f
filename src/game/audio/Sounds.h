#pragma once

// The sound effects. One player serves all three phases, so that its switch keeps its state between them. It picks
// variants without the game's generator, so sound never changes a replay.

#include "game/audio/Player.h"
#include "platform/IRandomSource.h"

#include <array>
#include <cstddef>

namespace quorvale {

enum class Cue {
    Shoot,
    Peg,
    MultiplierHit,
    BubblePeg,
    BounceBumper,
    BounceChili,
    BounceMiniChili,
    DeleteCarrot,
    AllCarrots,
    LitUp,
    LitUpAppear,
    DirectInBucket,
    BallInBarrel,
    BounceBarrel,
    BounceWall,
    GameSign,
    TimeWarning,
    AllClear,
    AllBucketsClear,
};

constexpr std::size_t CUE_COUNT = static_cast<std::size_t>(Cue::AllBucketsClear) + 1;

class Sounds : public Player {
public:
    static constexpr double SOUND_VOLUME = 0.7;

    Sounds(IAudioOut& audio, const IClock& clock, IRandomSource& random) : Player(audio, clock), _random(random) {}

    void play(Cue cue) { _play(cue, 0); }
    // For an event at this x on the board. The pan runs from the centre at the left wall to the right at the right one.
    void playAt(Cue cue, double x);
    // The cues that play their variants in turn start again from the first.
    void resetSoundCounters() { _nextVariant = {}; }

    // Starts the aiming loop unless it is running.
    void playSightLoop();
    void stopSightLoop();

private:
    void _play(Cue cue, double pan);

    IRandomSource& _random;
    std::array<std::size_t, CUE_COUNT> _nextVariant{};
    bool _sightLoopIsPlaying = false;
};

} // namespace quorvale
