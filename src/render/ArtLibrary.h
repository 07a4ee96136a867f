#pragma once

// The images and clips of an art pack, by name. An image is decoded when it is first asked for and then stays where it
// is for the library's life. An unknown name is a std::out_of_range that names it.
// The game's own is ArtLibrary(embedded::artPack(), embedded::font()), with the target art_pack.

#include "render/ArtPack.h"
#include "render/Bitmap.h"
#include "render/Clip.h"
#include "render/Font.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace quorvale {

class ArtLibrary {
public:
    // The bytes are not copied, and must be the program's own.
    ArtLibrary(std::span<const std::uint8_t> pack, std::span<const std::uint8_t> fontFile);

    const PackedImage& findImage(std::string_view name) const;
    const Bitmap& getImage(const PackedImage& image) { return getPicture(image.picture); }
    const Bitmap& getImage(std::string_view name) { return getImage(findImage(name)); }

    // A new instance, playing from its first frame.
    std::unique_ptr<Clip> createClip(std::string_view name);

    // Decodes a few milliseconds' worth of the images that nobody has asked for yet. False once there are none.
    bool decodeAhead();

    const Font& getFont() const { return font; }
    const ArtIndex& getIndex() const { return index; }

private:
    const Bitmap& getPicture(int number);

    ArtIndex index; // images and clips sorted by name
    std::span<const std::uint8_t> streams;
    std::vector<std::optional<Bitmap>> pictures;
    int picturesPassed = 0; // by decodeAhead
    Font font;
};

} // namespace quorvale
