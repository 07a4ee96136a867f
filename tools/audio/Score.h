#pragma once

// One sound as its score describes it, with parts and bars already unrolled into a list of notes. Times are seconds,
// levels are decibels, and a key is a semitone number with middle C at 60.

#include <cstddef>
#include <stdexcept>
#include <string>
#include <vector>

namespace quorvale {

// A place in a score file.
struct ScoreLine {
    std::string file;
    int number = 0;
};

class ScoreError : public std::runtime_error {
public:
    ScoreError(const ScoreLine& line, const std::string& message)
        : std::runtime_error(line.file + ":" + std::to_string(line.number) + ": " + message) {}
};

// One player: an instrument and how it is played.
struct ScoreVoice {
    std::string name;
    std::string instrument;
    ScoreLine line;
    double gain = 0;
    double pan = 0;
    double gate = 1;  // the share of its written length for which a note is held
    double strum = 0; // the time between the notes of a chord
    bool dry = false; // kept out of the room's reverberation
};

struct ScoreNote {
    std::size_t voice = 0;
    double start = 0;
    double length = 0;
    int key = 0;
    int velocity = 0;
    int glide = 0; // the semitones by which the note slides over its length
    ScoreLine line;
};

struct Score {
    static constexpr std::size_t MAX_VOICES = 16;
    static constexpr int MAX_GLIDE = 24;

    std::string name;
    ScoreLine line;
    bool loops = false;
    bool stereo = false;
    double room = 0;   // the amount of reverberation, 0 to 1
    double peak = -6;  // the level of the loudest sample
    double ring = 0.3; // how long a sound that does not loop may ring on after its last step
    double length = 0;
    std::vector<ScoreVoice> voices;
    std::vector<ScoreNote> notes;
};

} // namespace quorvale
