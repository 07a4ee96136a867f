#pragma once

// Performs scores on the instruments of a soundfont. A score names an instrument as the soundfont does, in lower case
// and with hyphens for blanks.

#include "Recording.h"
#include "Score.h"

#include <fluidsynth.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>

namespace quorvale {

class Synthesiser {
public:
    explicit Synthesiser(const std::filesystem::path& soundfont);

    // A stereo take, from the first step until the last note has died away.
    Recording perform(const Score& score);

private:
    struct Instrument {
        int bank = 0;
        int program = 0;
    };

    void seat(const Score& score);
    void press(const ScoreNote& note);
    void recordUntil(Recording& take, std::size_t frame);
    void recordTail(Recording& take);

    std::unique_ptr<fluid_settings_t, decltype(&delete_fluid_settings)> settings;
    std::unique_ptr<fluid_synth_t, decltype(&delete_fluid_synth)> synth;
    int soundfontId = 0;
    std::map<std::string, Instrument> instruments;
};

} // namespace quorvale
