/*
 * Plays a score through FluidSynth and records it as interleaved stereo samples. A score first
 * becomes one list of events sorted by frame. Each voice then gets a channel of its own, and the
 * recording is brought up to an event's frame before the event is applied, so that it takes effect
 * exactly there. After the last event the recording runs on until the reverberation has faded. One
 * synthesiser serves score after score, so a performance sets its channels anew and ends by
 * silencing them all.
 */
#include "Synthesiser.h"

#include "sound/AudioFormat.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <span>
#include <utility>

namespace quorvale {
namespace {

constexpr int VOLUME_CONTROL = 7;
constexpr int PAN_CONTROL = 10;
constexpr int REVERB_CONTROL = 91;
constexpr double CONTROL_MAX = 127;
// A gain of -20 gives 10^(-20/40) = 0.316, which seat() sends as control value 40.
constexpr double VOLUME_DECIBELS_PER_DECADE = 40;
constexpr int BEND_CENTRE = 8192;
constexpr double BEND_INTERVAL_SECONDS = 0.002;

constexpr double ROOM_SIZE = 0.55;
constexpr double ROOM_DAMPING = 0.45;
constexpr double ROOM_WIDTH = 0.9;

constexpr double TAIL_BLOCK_SECONDS = 0.1;
constexpr int MAX_TAIL_BLOCKS = 60;
// An amplitude of 0.00001 lies 100 decibels below full scale.
constexpr float INAUDIBLE = 1e-5F;

// In the order in which they happen when they share a frame.
enum class Action { Release, Bend, Press };

// The note is borrowed from the score, which must outlive the list. The semitones matter to a Bend
// alone.
struct Event {
    std::size_t frame = 0;
    Action action = Action::Press;
    const ScoreNote* note = nullptr;
    double semitones = 0;
};

// A glide becomes a staircase of bends, about one for each 2 ms. A note 0.011 s long with a glide
// of 2 gets five, at sixths of its length, with 0.4, 0.8, 1.2, 1.6 and 2 semitones. Dividing the
// time by bends + 1 puts the full glide before the release.
std::vector<Event> eventsOf(const Score& score) {
    std::vector<Event> events;
    for (const ScoreNote& note : score.notes) {
        // Centres the wheel again, which an earlier gliding note on the same channel may have left
        // bent.
        events.push_back({framesIn(note.start), Action::Bend, &note});
        events.push_back({framesIn(note.start), Action::Press, &note});
        events.push_back({framesIn(note.start + note.length), Action::Release, &note});
        // A gliding note shorter than one interval gets zero bends; the loop then does not run, so
        // nothing is divided by zero.
        const int bends = note.glide == 0 ? 0 : static_cast<int>(note.length / BEND_INTERVAL_SECONDS);
        for (int bend = 1; bend <= bends; ++bend) {
            const double time = note.start + note.length * bend / (bends + 1);
            events.push_back({framesIn(time), Action::Bend, &note, static_cast<double>(note.glide) * bend / bends});
        }
    }
    // Within one frame the old note is released first, then the wheel moves, then the new note is
    // struck at the right pitch. Stability keeps equal events in the order of the score.
    std::ranges::stable_sort(events, {}, [](const Event& event) { return std::pair(event.frame, event.action); });
    return events;
}

// Maps 0 to 1 onto 0 to 127. A half gives 63.5, which rounds to 64, the MIDI centre for panning.
int controlValue(double share) {
    return static_cast<int>(std::lround(share * CONTROL_MAX));
}

// The wheel takes 14 bits. Scaling by 8191 instead of 8192 keeps a full upward glide at 16383, the
// largest value that fits; a full downward one gives 1. The result holds only with the wheel range
// that seat() sets.
int bendValue(double semitones) {
    return BEND_CENTRE + static_cast<int>(std::lround(semitones / Score::MAX_GLIDE * (BEND_CENTRE - 1)));
}

// "Grand Piano" becomes "grand-piano". The cast to unsigned char is needed because std::tolower is
// undefined for negative values.
std::string scoreName(std::string presetName) {
    for (char& character : presetName) {
        character = character == ' ' ? '-' : static_cast<char>(std::tolower(static_cast<unsigned char>(character)));
    }
    return presetName;
}

// The caller owns the result. The values must be in place before the synthesiser is created from
// them.
fluid_settings_t* newSettings() {
    fluid_settings_t* settings = new_fluid_settings();
    fluid_settings_setnum(settings, "synth.sample-rate", SAMPLE_RATE);
    // Unpacking the whole soundfont would take longer than everything else together.
    fluid_settings_setint(settings, "synth.dynamic-sample-loading", 1);
    fluid_settings_setint(settings, "synth.lock-memory", 0);
    fluid_settings_setint(settings, "synth.chorus.active", 0);
    fluid_settings_setnum(settings, "synth.reverb.room-size", ROOM_SIZE);
    fluid_settings_setnum(settings, "synth.reverb.damp", ROOM_DAMPING);
    fluid_settings_setnum(settings, "synth.reverb.width", ROOM_WIDTH);
    return settings;
}

} // namespace

// The members are initialised in the order of their declaration, each from the one before, and
// destroyed in reverse, so the synthesiser goes before the settings it was made from.
Synthesiser::Synthesiser(const std::filesystem::path& soundfont)
    : settings(newSettings(), delete_fluid_settings),
      synth(new_fluid_synth(settings.get()), delete_fluid_synth),
      soundfontId(fluid_synth_sfload(synth.get(), soundfont.c_str(), 0)) {
    if (soundfontId == FLUID_FAILED) {
        throw std::runtime_error(soundfont.string() + ": cannot load the soundfont");
    }
    fluid_sfont_t* font = fluid_synth_get_sfont_by_id(synth.get(), soundfontId);
    fluid_sfont_iteration_start(font);
    while (fluid_preset_t* preset = fluid_sfont_iteration_next(font)) {
        // Where two presets come to the same name, emplace keeps the first.
        instruments.emplace(scoreName(fluid_preset_get_name(preset)),
                            Instrument{fluid_preset_get_banknum(preset), fluid_preset_get_num(preset)});
    }
}

Recording Synthesiser::perform(const Score& score) {
    seat(score);
    Recording take;
    // A key that is struck again while it rings stays down until its last note ends.
    std::map<std::pair<int, int>, int> notesOnKey;
    for (const Event& event : eventsOf(score)) {
        recordUntil(take, event.frame);
        const int channel = static_cast<int>(event.note->voice);
        const int key = event.note->key;
        // The wheel belongs to the channel, so a bend moves all the notes that sound in this
        // voice.
        if (event.action == Action::Bend) {
            fluid_synth_pitch_bend(synth.get(), channel, bendValue(event.semitones));
        } else if (event.action == Action::Press) {
            ++notesOnKey[{channel, key}];
            press(*event.note);
        } else if (--notesOnKey[{channel, key}] == 0) {
            fluid_synth_noteoff(synth.get(), channel, key);
        }
    }
    recordTail(take);
    return take;
}

// A voice's position in the score is its channel, and perform() and press() rely on this when they
// use a note's voice as the channel number. An unknown instrument ends the performance before
// anything is recorded.
void Synthesiser::seat(const Score& score) {
    int channel = 0;
    for (const ScoreVoice& voice : score.voices) {
        const auto found = instruments.find(voice.instrument);
        if (found == instruments.end()) {
            throw ScoreError(voice.line, "the soundfont has no instrument '" + voice.instrument + "'");
        }
        const double volume = std::pow(10.0, voice.gain / VOLUME_DECIBELS_PER_DECADE);
        fluid_synth_program_select(synth.get(), channel, soundfontId, found->second.bank, found->second.program);
        fluid_synth_pitch_wheel_sens(synth.get(), channel, Score::MAX_GLIDE);
        fluid_synth_cc(synth.get(), channel, VOLUME_CONTROL, controlValue(volume));
        // Turns a pan of -1 to 1 into a share of 0 to 1.
        fluid_synth_cc(synth.get(), channel, PAN_CONTROL, controlValue((voice.pan + 1) / 2));
        fluid_synth_cc(synth.get(), channel, REVERB_CONTROL, controlValue(voice.dry ? 0 : score.room));
        ++channel;
    }
}

// An instrument has samples for certain keys and velocities, and a note outside them starts no
// voice. The count of active voices, taken before and after, reveals this.
void Synthesiser::press(const ScoreNote& note) {
    const int soundingBefore = fluid_synth_get_active_voice_count(synth.get());
    fluid_synth_noteon(synth.get(), static_cast<int>(note.voice), note.key, note.velocity);
    if (fluid_synth_get_active_voice_count(synth.get()) == soundingBefore) {
        throw ScoreError(note.line, "a note lies outside the range of its instrument");
    }
}

// The frame counts from the start of the take, not from its present end. Events that share a frame
// therefore render nothing between them.
void Synthesiser::recordUntil(Recording& take, std::size_t frame) {
    const std::size_t first = take.frames();
    if (frame <= first) {
        return;
    }
    take.samples.resize(frame * take.channels);
    // Taken after the resize, which may move the samples elsewhere.
    float* samples = &take.samples[first * take.channels];
    // Left samples go to even places and right ones to odd places, so the take must have two
    // channels.
    fluid_synth_write_float(synth.get(), static_cast<int>(frame - first), samples, 0, 2, samples, 1, 2);
}

// Running on into silence also keeps one sound's reverberation out of the next.
void Synthesiser::recordTail(Recording& take) {
    // The tail grows in blocks of 0.1 s and stops after the first one in which every sample is
    // inaudible, or after 60 blocks, which is 6 s.
    const std::size_t blockFrames = framesIn(TAIL_BLOCK_SECONDS);
    for (int block = 0; block < MAX_TAIL_BLOCKS; ++block) {
        recordUntil(take, take.frames() + blockFrames);
        const auto latest = std::span(take.samples).last(blockFrames * take.channels);
        if (std::ranges::all_of(latest, [](float sample) { return std::abs(sample) < INAUDIBLE; })) {
            break;
        }
    }
    // Channel -1 stands for all of them. This cuts off whatever still sounds when the block limit
    // is reached.
    fluid_synth_all_sounds_off(synth.get(), -1);
}

} // namespace quorvale
