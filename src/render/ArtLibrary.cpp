/*
 * Unpacks the index of an art pack at once and its pictures on demand. The constructor inflates
 * and reads the index, keeps the remaining bytes as the picture streams, and sorts images and
 * clips so that lookups can search by halves. Requests for an image end in getPicture, which fills
 * one slot per picture and first decodes the picture it builds on. decodeAhead walks the same
 * slots in order, so work done by either is never repeated.
 */
#include "render/ArtLibrary.h"

#include "render/PictureCodec.h"

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_ZLIB
#define STBI_SUPPORT_ZLIB
#define STBI_NO_STDIO
#include <stb/stb_image.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace quorvale {
namespace {

using Bytes = std::span<const std::uint8_t>;

void expectSound(bool condition) {
    if (!condition) {
        throw std::runtime_error("The art pack is damaged");
    }
}

// Eats a span from the front. Its call operator makes it an archive for the transfer functions: a
// class goes to its transfer, which calls the reader again with the fields, until only numbers,
// texts and lists are left.
class Reader {
public:
    explicit Reader(Bytes bytes) : rest(bytes) {}

    void operator()(auto&... fields) { (read(fields), ...); }

    Bytes take(std::size_t count) {
        // Must come before the slicing, because a span does not check its own bounds.
        expectSound(count <= rest.size());
        const Bytes taken = rest.first(count);
        rest = rest.subspan(count);
        return taken;
    }

    // Every machine that the game runs on puts the lowest byte first, as the pack does.
    template <class Word = std::uint32_t>
    Word takeWord() {
        Word word{};
        // Copied rather than read through a cast pointer, since a word may start at any address
        // after a text of odd length.
        std::memcpy(&word, take(sizeof word).data(), sizeof word);
        return word;
    }

    Bytes rest;

private:
    template <class Field>
    void read(Field& field) {
        if constexpr (std::is_same_v<Field, double>) {
            field = takeWord<float>();
        } else if constexpr (std::is_scalar_v<Field>) {
            // Integers, flags and enumerations all take a whole word. A negative number comes back
            // by wrapping: 0xffffffff read into an int is -1, which is NO_BASE.
            field = static_cast<Field>(takeWord());
        } else {
            transfer(*this, field);
        }
    }

    void read(std::string& text) {
        const Bytes bytes = take(takeWord());
        text.assign(bytes.begin(), bytes.end());
    }

    template <class Item>
    void read(std::vector<Item>& items) {
        items.resize(takeWord());
        for (Item& item : items) {
            read(item);
        }
    }
};

std::vector<std::uint8_t> inflate(Bytes stream) {
    int size = 0;
    // The decoder allocates the buffer, so it is released with the decoder's own function, even if
    // making the vector throws. A null result means that decoding failed.
    const std::unique_ptr<char, decltype(&stbi_image_free)> bytes(
        stbi_zlib_decode_malloc(reinterpret_cast<const char*>(stream.data()), static_cast<int>(stream.size()), &size),
        stbi_image_free);
    expectSound(bytes != nullptr);
    return {bytes.get(), bytes.get() + size};
}

template <class Named>
void sortByName(std::vector<Named>& items) {
    std::sort(items.begin(), items.end(), [](const Named& a, const Named& b) { return a.name < b.name; });
}

template <class Named>
const Named& findByName(const std::vector<Named>& items, std::string_view name, const char* kind) {
    // Relies on the order made by sortByName. The search stops at the first name not less than the
    // wanted one, which may be the end or a different name, hence both tests below.
    const auto found =
        std::partition_point(items.begin(), items.end(), [name](const Named& item) { return item.name < name; });
    if (found == items.end() || found->name != name) {
        throw std::out_of_range(std::string("The art library has no ") + kind + " '" + std::string(name) + "'");
    }
    return *found;
}

} // namespace

ArtLibrary::ArtLibrary(Bytes pack, Bytes fontFile) : font(fontFile) {
    Reader file(pack);
    // The inner call takes the length and thereby moves the reader to the index itself.
    const std::vector<std::uint8_t> indexBytes = inflate(file.take(file.takeWord()));
    streams = file.rest;
    Reader{indexBytes}(index);
    // Sorting moves images but not pictures, because an image's picture and a picture's base are
    // positions in that list.
    sortByName(index.images);
    sortByName(index.clips);
    // Sized once and never again, so references to decoded bitmaps stay valid.
    pictures.resize(index.pictures.size());
}

const PackedImage& ArtLibrary::findImage(std::string_view name) const {
    return findByName(index.images, name, "image");
}

std::unique_ptr<Clip> ArtLibrary::createClip(std::string_view name) {
    return std::make_unique<Clip>(findByName(index.clips, name, "clip"), *this);
}

bool ArtLibrary::decodeAhead() {
    constexpr std::size_t PIXELS_AT_A_TIME = 150'000;
    std::size_t decoded = 0;
    // The limit is tested between pictures, so the last one may overshoot it: after 120,000
    // pixels, one of 60,000 is still decoded, and the call ends at 180,000. Pictures that are
    // already there cost nothing.
    for (; picturesPassed < std::ssize(pictures) && decoded < PIXELS_AT_A_TIME; ++picturesPassed) {
        if (!pictures[picturesPassed]) {
            decoded += getPicture(picturesPassed).getPixels().size();
        }
    }
    return decoded > 0;
}

const Bitmap& ArtLibrary::getPicture(int number) {
    std::optional<Bitmap>& picture = pictures.at(number);
    if (!picture) {
        const PackedPicture& packed = index.pictures[number];
        // A base is an earlier picture, so the recursion ends. Its pixels stay in their slot while
        // this picture is decoded from them.
        const auto base =
            packed.base == PackedPicture::NO_BASE ? std::span<const Pixel>() : getPicture(packed.base).getPixels();
        // A new reader starts at the first stream each time, so pictures can be decoded in any
        // order.
        Reader reader(streams);
        reader.take(packed.offset);
        const PictureForm form{packed.width, packed.height, packed.step, base};
        picture.emplace(packed.width, packed.height, decodePicture(reader.take(packed.length), form));
    }
    return *picture;
}

} // namespace quorvale
