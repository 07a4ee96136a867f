/*
 * Turns a raw stereo take into a finished sound and encodes it as Ogg Vorbis. Mastering settles
 * the channels first, then shapes the ends, either by folding the tail of a loop or by trimming
 * and fading, and sets the level last, because the earlier steps can change the peak. Samples are
 * interleaved throughout, so positions are worked out in frames and multiplied by the channel
 * count.
 */
#include "Recording.h"

#include "sound/AudioFormat.h"

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>

namespace quorvale {
namespace {

constexpr double DECIBELS_PER_DECADE = 20;
constexpr float ONSET_SHARE_OF_PEAK = 0.02F;
constexpr double ATTACK_SECONDS = 0.001;

// The music makes up most of the bytes, and plays under the effects.
constexpr double STEREO_QUALITY = 0;
constexpr double MONO_QUALITY = 0.15;

// The encoder keeps a whole write on its stack.
constexpr std::size_t FRAMES_PER_WRITE = 4096;

// The projection picks the sample with the largest magnitude but returns the sample itself, which
// may be negative, hence the outer abs. There must be at least one sample.
float peakOf(const Recording& recording) {
    return std::abs(std::ranges::max(recording.samples, {}, [](float sample) { return std::abs(sample); }));
}

Recording toMono(const Recording& stereo) {
    Recording mono{1, std::vector<float>(stereo.frames())};
    for (std::size_t frame = 0; frame < mono.samples.size(); ++frame) {
        // The channels are added, not averaged, so a sum may pass 1. Floats hold that, and
        // normalise() sets the level afterwards.
        mono.samples[frame] = stereo.samples[2 * frame] + stereo.samples[2 * frame + 1];
    }
    return mono;
}

void foldIntoLoop(Recording& recording, std::size_t frames) {
    const std::size_t size = frames * recording.channels;
    for (std::size_t index = size; index < recording.samples.size(); ++index) {
        // A tail longer than the loop wraps round more than once: with a size of 1000, samples
        // 1300 and 2300 both land on 300. As size is a multiple of the channel count, left stays
        // left. It is also the divisor, so a loop needs a length above 0.
        recording.samples[index % size] += recording.samples[index];
    }
    recording.samples.resize(size);
}

// Scales the frames by half a cosine that is 0 at one frame and 1 at the other.
void fade(Recording& recording, std::size_t silentFrame, std::size_t fullFrame) {
    const auto [first, last] = std::minmax(silentFrame, fullFrame);
    // The span is signed, so progress runs from 0 at the silent frame to 1 at the full one in
    // either direction. Silent at 100 and full at 60, frame 90 gives -10 / -40 = 0.25 and a gain
    // of about 0.15.
    const double span = static_cast<double>(fullFrame) - static_cast<double>(silentFrame);
    for (std::size_t frame = first; frame < std::min(last, recording.frames()); ++frame) {
        const double progress = (static_cast<double>(frame) - static_cast<double>(silentFrame)) / span;
        const auto gain = static_cast<float>((1 - std::cos(std::numbers::pi * progress)) / 2);
        for (std::size_t channel = 0; channel < recording.channels; ++channel) {
            recording.samples[frame * recording.channels + channel] *= gain;
        }
    }
}

void cutLeadingSilence(Recording& recording) {
    const float threshold = peakOf(recording) * ONSET_SHARE_OF_PEAK;
    const auto onset = std::ranges::find_if(recording.samples, [&](float s) { return std::abs(s) >= threshold; });
    const std::size_t onsetFrame = static_cast<std::size_t>(onset - recording.samples.begin()) / recording.channels;
    const std::size_t attack = framesIn(ATTACK_SECONDS);
    // Dividing by the channels above turned a sample index into a frame, so the cut never splits
    // one. If the attack were 48 frames, an onset at 500 would cut 452, and an onset at 20 would
    // cut none; the minimum keeps the unsigned subtraction from wrapping.
    const std::size_t cut = (onsetFrame - std::min(onsetFrame, attack)) * recording.channels;
    recording.samples.erase(recording.samples.begin(), recording.samples.begin() + static_cast<std::ptrdiff_t>(cut));
    fade(recording, 0, attack);
}

void normalise(Recording& recording, double peakDecibels) {
    // Twenty decibels are a factor of ten in amplitude, so a peak of -6 asks for about 0.5.
    const float gain = static_cast<float>(std::pow(10.0, peakDecibels / DECIBELS_PER_DECADE)) / peakOf(recording);
    for (float& sample : recording.samples) {
        sample *= gain;
    }
}

} // namespace

std::size_t framesIn(double seconds) {
    return static_cast<std::size_t>(std::llround(seconds * SAMPLE_RATE));
}

Recording master(Recording take, const Score& score) {
    Recording recording = score.stereo ? std::move(take) : toMono(take);
    if (score.loops) {
        foldIntoLoop(recording, framesIn(score.length));
    } else {
        const std::size_t end = framesIn(score.length + score.ring);
        // Resizing cuts a longer take and pads a shorter one with silence. The fade falls from the
        // score's length to the new end, and must come before the leading cut, which shifts all
        // later frames.
        recording.samples.resize(end * recording.channels);
        fade(recording, end, framesIn(score.length));
        cutLeadingSilence(recording);
    }
    normalise(recording, score.peak);
    return recording;
}

void writeOggVorbis(const Recording& recording, const std::filesystem::path& file) {
    SF_INFO format{};
    format.samplerate = SAMPLE_RATE;
    format.channels = static_cast<int>(recording.channels);
    format.format = SF_FORMAT_OGG | SF_FORMAT_VORBIS;
    const std::unique_ptr<SNDFILE, decltype(&sf_close)> output(sf_open(file.c_str(), SFM_WRITE, &format), sf_close);
    const auto require = [&](bool succeeded) {
        if (!succeeded) {
            // When opening failed, output is null, and libsndfile then reports the error of that
            // attempt. The smart pointer closes an opened file even when this throws.
            throw std::runtime_error(file.string() + ": " + sf_strerror(output.get()));
        }
    };
    require(output != nullptr);

    double quality = recording.channels == 1 ? MONO_QUALITY : STEREO_QUALITY;
    // The quality has to be set before the first write; libsndfile does not accept it later.
    sf_command(output.get(), SFC_SET_VBR_ENCODING_QUALITY, &quality, sizeof quality);
    for (std::size_t frame = 0; frame < recording.frames(); frame += FRAMES_PER_WRITE) {
        const auto count = static_cast<sf_count_t>(std::min(FRAMES_PER_WRITE, recording.frames() - frame));
        // The count is in frames, while the pointer moves by samples. A sound of 10000 frames goes
        // out as 4096, 4096 and 1808, and a short write counts as a failure.
        require(sf_writef_float(output.get(), &recording.samples[frame * recording.channels], count) == count);
    }
}

} // namespace quorvale
