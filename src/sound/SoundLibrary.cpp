/*
 * Opens the sounds of a pack as readers. A stereo file gets a decoder of its own, whereas the
 * readers of a mono file share one Effect and keep just a position in it. A read that goes past
 * the kept samples makes the Effect decode further. These readers refer to an Effect that the
 * library owns, so the library must outlive them.
 */
#include "sound/SoundLibrary.h"

#include "sound/VorbisStream.h"

#include <algorithm>
#include <limits>
#include <vector>

namespace quorvale {
namespace {

constexpr float FULL_SCALE = std::numeric_limits<std::int16_t>::max();

} // namespace

// Whichever reader is furthest ahead does the decoding for all.
class SoundLibrary::Effect {
public:
    explicit Effect(std::unique_ptr<VorbisStream> source) : stream(std::move(source)) {
        // Room for the stated length spares push_back from moving the samples during playback.
        samples.reserve(stream->frameCount());
    }

    std::size_t read(std::size_t position, std::span<StereoFrame> frames) {
        if (stream && position + frames.size() > samples.size()) {
            // With 1000 samples kept, a read of 256 at position 900 decodes the 156 that are
            // lacking. They pass through the caller's frames, which are filled properly below. A
            // position never exceeds the kept samples, so the frames have room for them.
            decode(frames.first(position + frames.size() - samples.size()));
        }
        const std::size_t count = std::min(frames.size(), samples.size() - position);
        for (std::size_t index = 0; index < count; ++index) {
            const float sample = static_cast<float>(samples[position + index]) / FULL_SCALE;
            frames[index] = {sample, sample};
        }
        return count;
    }

private:
    void decode(std::span<StereoFrame> scratch) {
        const std::size_t count = stream->read(scratch);
        for (const StereoFrame& frame : scratch.first(count)) {
            // Decoded peaks can go beyond 1, which would not fit in 16 bits. 1 is kept as 32767
            // and read back as 1.
            samples.push_back(static_cast<std::int16_t>(std::clamp(frame.left, -1.0F, 1.0F) * FULL_SCALE));
        }
        if (count < scratch.size()) {
            stream.reset();
        }
    }

    std::unique_ptr<VorbisStream> stream; // dropped at its end: a decoder is larger than most effects
    std::vector<std::int16_t> samples;
};

class SoundLibrary::EffectReader final : public ISoundReader {
public:
    explicit EffectReader(Effect& effect) : effect(effect) {}

    std::size_t read(std::span<StereoFrame> frames) override {
        const std::size_t count = effect.read(position, frames);
        position += count;
        return count;
    }

    void rewind() override { position = 0; }

private:
    Effect& effect;
    std::size_t position = 0;
};

SoundLibrary::SoundLibrary(std::span<const std::uint8_t> pack) : files(readSoundPack(pack)) {}

SoundLibrary::~SoundLibrary() = default;

std::unique_ptr<ISoundReader> SoundLibrary::open(std::string_view name) {
    auto effect = effects.find(name);
    if (effect == effects.end()) {
        const auto file = files.find(name);
        std::unique_ptr<VorbisStream> stream = file == files.end() ? nullptr : VorbisStream::open(file->second);
        // A null or a stereo stream goes straight to the caller and is not remembered.
        if (!stream || !stream->isMono()) {
            return stream;
        }
        effect = effects.emplace(name, std::make_unique<Effect>(std::move(stream))).first;
    }
    return std::make_unique<EffectReader>(*effect->second);
}

} // namespace quorvale
