#pragma once

// Decodes an Ogg Vorbis file in memory, no further than it is read. The file must outlive the stream.

#include "sound/ISoundLibrary.h"

#include <cstdint>

struct stb_vorbis;

namespace quorvale {

class VorbisStream final : public ISoundReader {
public:
    using Decoder = std::unique_ptr<stb_vorbis, void (*)(stb_vorbis*)>;

    // Null unless the file is Ogg Vorbis at SAMPLE_RATE.
    static std::unique_ptr<VorbisStream> open(std::span<const std::uint8_t> file);

    explicit VorbisStream(Decoder decoder) : decoder(std::move(decoder)) {}

    bool isMono() const;
    std::size_t frameCount() const;

    std::size_t read(std::span<StereoFrame> frames) override;
    void rewind() override;

private:
    Decoder decoder;
};

} // namespace quorvale
