/*
 * Packs images and clips into one run of bytes: a compressed index, then the encoded pictures.
 * writePack turns each canvas into a picture, keeps equal pictures once, encodes the distinct ones
 * in parallel and lays their streams end to end, noting each offset in the index. The index is
 * complete only after that, yet goes in front, so the offsets count from the end of the head.
 */
#include "art/PackWriter.h"

#include "art/Parallel.h"
#include "render/ArtPack.h"
#include "render/PictureCodec.h"

#include <zlib.h>

#include <bit>
#include <climits>
#include <map>

namespace quorvale::art {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Serialises fields as 32-bit words, a double as the bits of a float. Strings and vectors have
// overloads that put their length first; any other compound type is handed to transfer together
// with this writer.
class Writer {
public:
    void operator()(auto&... fields) { (write(fields), ...); }

    Bytes bytes;

private:
    template <class Field>
    void write(Field& field) {
        if constexpr (std::is_same_v<Field, double>) {
            writeWord(std::bit_cast<std::uint32_t>(static_cast<float>(field)));
        } else if constexpr (std::is_scalar_v<Field>) {
            writeWord(static_cast<std::uint32_t>(field));
        } else {
            transfer(*this, field);
        }
    }

    void write(std::string& text) {
        writeWord(text.size());
        bytes.insert(bytes.end(), text.begin(), text.end());
    }

    template <class Item>
    void write(std::vector<Item>& items) {
        writeWord(items.size());
        for (Item& item : items) {
            write(item);
        }
    }

    // The low byte goes first on any machine: 258 becomes 2, 1, 0, 0. A field of -1 becomes four
    // bytes of 255.
    void writeWord(std::size_t word) {
        for (std::size_t byte = 0; byte < sizeof(std::uint32_t); ++byte) {
            bytes.push_back(static_cast<std::uint8_t>(word >> (CHAR_BIT * byte)));
        }
    }
};

Bytes deflated(const Bytes& bytes) {
    // compressBound gives the worst case; compress2 then sets size to the length it used, and the
    // rest is cut off.
    uLongf size = compressBound(bytes.size());
    Bytes stream(size);
    if (compress2(stream.data(), &size, bytes.data(), bytes.size(), Z_BEST_COMPRESSION) != Z_OK) {
        throw ArtError("cannot compress the index");
    }
    stream.resize(size);
    return stream;
}

// Rounding to every third value is off by at most 1 in 255, keeps clear and opaque exact, and saves a fifth of the
// bytes. Only in the wide, dark gradients of a backdrop would it show.
constexpr int SPRITE_STEP = 3;

struct Picture {
    int width = 0;
    int height = 0;
    int step = 1;
    std::vector<Pixel> pixels;

    // The height follows from the width and the number of pixels. The step is left out because
    // equal pixels look the same whichever step made them.
    bool operator<(const Picture& other) const { return std::tie(width, pixels) < std::tie(other.width, other.pixels); }
};

Pixel roundedToStep(Pixel pixel, int step) {
    auto channels = std::bit_cast<std::array<std::uint8_t, sizeof(Pixel)>>(pixel);
    for (std::uint8_t& channel : channels) {
        // With step 3, 100 becomes 99 and 101 becomes 102. As 255 is a multiple of 3, nothing
        // rounds beyond a byte; step 1 changes nothing.
        channel = static_cast<std::uint8_t>((channel + step / 2) / step * step);
    }
    return std::bit_cast<Pixel>(channels);
}

Picture pictureOf(const Canvas& canvas) {
    const bool opaque =
        std::ranges::all_of(canvas.pixels(), [](Pixel pixel) { return alphaOf(pixel) == OPAQUE_ALPHA; });
    Picture picture{canvas.width(), canvas.height(), opaque ? 1 : SPRITE_STEP};
    for (const std::uint32_t pixel : canvas.pixels()) {
        picture.pixels.push_back(roundedToStep(swapRedAndBlue(pixel), picture.step));
    }
    return picture;
}

struct Encoding {
    int base = PackedPicture::NO_BASE;
    Bytes stream;
};

// Encodes a picture alone and, if the one before it has the same size, also against that one's
// pixels; the shorter stream wins, and a tie goes to the picture alone. A base thus has a lower
// number than what builds on it, though it may have a base itself.
Encoding encode(const std::vector<const Picture*>& pictures, std::size_t index) {
    const Picture& picture = *pictures[index];
    Encoding alone{.stream = encodePicture(picture.pixels, {picture.width, picture.height, picture.step})};
    if (index == 0 || pictures[index - 1]->width != picture.width || pictures[index - 1]->height != picture.height) {
        return alone;
    }
    Encoding based{
        static_cast<int>(index - 1),
        encodePicture(picture.pixels, {picture.width, picture.height, picture.step, pictures[index - 1]->pixels})};
    return based.stream.size() < alone.stream.size() ? based : alone;
}

Bytes headOf(ArtIndex& index) {
    Writer plain;
    plain(index);
    const Bytes stream = deflated(plain.bytes);
    // Held as a string so that the second writer puts its length first: a stream of 300 bytes
    // makes a head of 304.
    std::string lengthAndStream(stream.begin(), stream.end());
    Writer head;
    head(lengthAndStream);
    return head.bytes;
}

} // namespace

Pack writePack(const std::vector<Image>& images, const std::vector<ClipDefinition>& clips) {
    ArtIndex index{.clips = clips};
    std::map<Picture, int> numbers;
    std::vector<const Picture*> pictures;
    std::vector<std::size_t> firstImages;
    for (const Image& image : images) {
        const auto [known, isNew] = numbers.emplace(pictureOf(image.canvas), static_cast<int>(pictures.size()));
        if (isNew) {
            // Nodes of a std::map stay where they are as it grows, so these pointers hold as long
            // as numbers lives.
            pictures.push_back(&known->first);
            firstImages.push_back(index.images.size());
        }
        index.images.push_back({image.name, known->second, image.originX, image.originY});
    }

    std::vector<Encoding> encodings(pictures.size());
    // Each call writes only its own slot in a vector sized beforehand, so no lock is needed.
    forEachInParallel(pictures.size(), [&](std::size_t number) { encodings[number] = encode(pictures, number); });

    Pack pack{.imageCosts = std::vector<int>(images.size())};
    for (std::size_t number = 0; number < pictures.size(); ++number) {
        const auto& [base, stream] = encodings[number];
        const auto length = static_cast<int>(stream.size());
        const Picture& picture = *pictures[number];
        // Must precede the insertion below, as the size so far is this stream's offset.
        index.pictures.push_back(
            {picture.width, picture.height, picture.step, base, static_cast<int>(pack.bytes.size()), length});
        pack.bytes.insert(pack.bytes.end(), stream.begin(), stream.end());
        // The first image to use a picture bears its whole cost; later ones with the same picture
        // stay at 0.
        pack.imageCosts[firstImages[number]] = length;
    }
    const Bytes head = headOf(index);
    pack.bytes.insert(pack.bytes.begin(), head.begin(), head.end());
    return pack;
}

} // namespace quorvale::art
