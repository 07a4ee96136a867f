/*
 * Wraps the stb_vorbis decoder and gives out mono and stereo files alike as stereo frames.
 */
#include "sound/VorbisStream.h"

#define STB_VORBIS_NO_STDIO
#define STB_VORBIS_NO_PUSHDATA_API
#define STB_VORBIS_NO_INTEGER_CONVERSION
#include <stb/stb_vorbis.h>

namespace quorvale {

std::unique_ptr<VorbisStream> VorbisStream::open(std::span<const std::uint8_t> file) {
    const int size = static_cast<int>(file.size());
    Decoder decoder(stb_vorbis_open_memory(file.data(), size, nullptr, nullptr), stb_vorbis_close);
    // The rate must match, as read passes samples on without resampling.
    if (!decoder || stb_vorbis_get_info(decoder.get()).sample_rate != SAMPLE_RATE) {
        return nullptr;
    }
    return std::make_unique<VorbisStream>(std::move(decoder));
}

bool VorbisStream::isMono() const {
    return stb_vorbis_get_info(decoder.get()).channels == 1;
}

std::size_t VorbisStream::frameCount() const {
    return stb_vorbis_stream_length_in_samples(decoder.get());
}

std::size_t VorbisStream::read(std::span<StereoFrame> frames) {
    // Takes a number of floats but returns a number of frames: 256 stereo frames ask for 512
    // floats. The cast relies on StereoFrame being its floats side by side, left first.
    const int count = stb_vorbis_get_samples_float_interleaved(
        decoder.get(), CHANNELS, reinterpret_cast<float*>(frames.data()), static_cast<int>(frames.size()) * CHANNELS);
    // The decoder fills the channel that a mono file lacks with zeros, which would leave the right
    // ear silent.
    if (isMono()) {
        for (StereoFrame& frame : frames.first(count)) {
            frame.right = frame.left;
        }
    }
    return count;
}

void VorbisStream::rewind() {
    stb_vorbis_seek_start(decoder.get());
}

} // namespace quorvale
