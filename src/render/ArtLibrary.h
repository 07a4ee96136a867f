#pragma once

// The images and clips of an art pack, by name. An image is decoded when it is first asked for and then stays where it
// is for the library's life. An unknown name is a std::out_of_range that names it.
// The game's own is ArtLibrary(embedded::artPack(), embedded::font()), with the target art_pack.

#include "render/ArtPack.h"
#include "render/Bitmap.h"
#include "render/Clip.h"
#include "render/Font.h"
#include "render/Sprite.h"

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

    const Bitmap& getImage(std::string_view name) { return *getPlacedImage(name).bitmap; }
    PlacedBitmap getPlacedImage(std::string_view name);

    // A new instance, playing from its first frame. All its images are decoded now, and none while it plays.
    std::unique_ptr<Clip> createClip(std::string_view name);

    // Takes a few tenths of a second, which are better spent while loading than in the middle of a game.
    void decodeAll();

    const Font& getFont() const { return font; }
    const ArtIndex& getIndex() const { return index; }

private:
    const Bitmap& getPicture(int number);

    ArtIndex index; // images and clips sorted by name
    std::span<const std::uint8_t> streams;
    std::vector<std::optional<Bitmap>> pictures;
    Font font;
};

} // namespace quorvale
