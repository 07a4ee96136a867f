#pragma once

// The sounds of a pack, decoded a block at a time as they play, so that no frame waits for a whole sound. Stereo sounds
// are music, long and heard one at a time: each instance decodes for itself and keeps nothing. Mono sounds are effects,
// short and often heard many at once: each is decoded once and kept in 16 bits.

#include "sound/ISoundLibrary.h"
#include "sound/SoundPack.h"

namespace quorvale {

class SoundLibrary final : public ISoundLibrary {
public:
    // The pack must outlive the library.
    explicit SoundLibrary(std::span<const std::uint8_t> pack);
    ~SoundLibrary() override;

    bool contains(std::string_view name) const override { return files.contains(name); }
    std::unique_ptr<ISoundReader> open(std::string_view name) override;

private:
    class Effect;
    class EffectReader;

    SoundFiles files;
    std::map<std::string, std::unique_ptr<Effect>, std::less<>> effects;
};

} // namespace quorvale
