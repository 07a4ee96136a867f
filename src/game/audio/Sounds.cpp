/*
 * Turns a cue into a sound. styleOf gives the cue's assets, volume and way of choosing, _play
 * picks the variant and remembers where that cue's turn stands, and the sound manager plays the
 * result. The aiming loop bypasses the cues and is guarded by a flag.
 */
#include "game/audio/Sounds.h"

#include <string_view>

namespace quorvale {

namespace {

// x = 10 gives pan 0, x = 377 gives 0.5 and x = 744 gives 1. Nothing clamps values beyond that.
constexpr double PAN_ORIGIN_X = 10;
constexpr double PAN_WIDTH = 734;
constexpr std::string_view SIGHT_LOOP = "shoot_stretch";
// Must be at least the length of the longest list, which is BounceBumper's eight.
constexpr std::size_t MAX_VARIANTS = 8;

// Unfilled entries of the list mark its end. With tossUp only the first two are used, so both must
// be filled.
struct CueStyle {
    // The variants, played in turn unless it is a toss-up between two.
    std::array<std::string_view, MAX_VARIANTS> assets;
    bool tossUp = false;
    double volume = Sounds::SOUND_VOLUME;
    // The name in the sound manager, if it is not the asset's.
    std::string_view registeredAs{};
};

constexpr CueStyle styleOf(Cue cue) {
    switch (cue) {
    case Cue::Shoot: return {{"shoot_sound"}};
    case Cue::Peg: return {.assets = {"bounce_on_peg3", "bounce_on_peg5"}, .tossUp = true};
    case Cue::MultiplierHit: return {{"multiplier_peg4"}};
    case Cue::BubblePeg: return {.assets = {"pegs3"}, .volume = 0.25};
    case Cue::BounceBumper:
        return {{"blueberry1", "blueberry2", "blueberry3", "blueberry4", "blueberry5", "blueberry6", "blueberry7",
                 "blueberry8"}};
    case Cue::BounceChili: return {{"chili1", "chili2", "chili3", "chili4"}};
    case Cue::BounceMiniChili: return {{"chili5", "chili6", "chili7"}};
    case Cue::DeleteCarrot: return {{"carrot1", "carrot2", "carrot3", "carrot4"}};
    case Cue::AllCarrots: return {{"carrotFinish"}};
    case Cue::LitUp: return {{"key_disappears1"}};
    case Cue::LitUpAppear: return {{"key_appears2"}};
    case Cue::DirectInBucket: return {{"hole_in_one1_mono"}};
    case Cue::BallInBarrel: return {{"land_in_barrel2"}};
    case Cue::BounceBarrel: return {.assets = {"bounce_on_barrel1", "bounce_on_barrel2"}, .tossUp = true};
    case Cue::BounceWall: return {{"bounce_on_wall3"}};
    case Cue::GameSign: return {{"sign_appears1"}};
    case Cue::TimeWarning: return {{"time_warning1"}};
    case Cue::AllClear: return {{"clean_sweep1"}};
    // Shares its asset with AllClear but has its own name in the sound manager.
    case Cue::AllBucketsClear: return {.assets = {"clean_sweep1"}, .registeredAs = "bucket_level_clear2"};
    }
    return {};
}

} // namespace

void Sounds::playAt(Cue cue, double x) {
    _play(cue, (x - PAN_ORIGIN_X) / PAN_WIDTH);
}

void Sounds::_play(Cue cue, double pan) {
    const CueStyle style = styleOf(cue);
    // A reference, so the increment below is stored for the cue's next turn. BounceMiniChili plays
    // 0, 1, 2, then finds entry 3 empty and returns to 0. A full list reaches 8, which is tested
    // first so that the array is not read past its end.
    std::size_t& variant = _nextVariant[static_cast<std::size_t>(cue)];
    if (style.tossUp) {
        variant = _random.next() < 0.5 ? 0 : 1;
    } else if (variant == MAX_VARIANTS || style.assets[variant].empty()) {
        variant = 0;
    }
    const std::string_view asset = style.assets[variant++];
    _manager.myGet(style.registeredAs.empty() ? asset : style.registeredAs, asset).play(style.volume, pan);
}

void Sounds::playSightLoop() {
    // Without the flag, repeated calls would pile up loops.
    if (!_sightLoopIsPlaying) {
        _sightLoopIsPlaying = true;
        _sound(SIGHT_LOOP).loop(SOUND_VOLUME / 2);
    }
}

void Sounds::stopSightLoop() {
    // Cleared at once, so aiming again may start a new loop while the old one still fades.
    _sightLoopIsPlaying = false;
    _fadeOut(SIGHT_LOOP);
}

} // namespace quorvale
