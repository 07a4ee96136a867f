/*
 * Converts a record between Base64, bytes and bit streams, and codes the single values in those
 * streams. fromBase64 splits the decoded bytes at the header's offsets, then reads copies of the
 * streams through to the end, so that playback finds whole entries. appendTo writes the layout
 * that split takes apart. The streams carry no markers between values, so writers and readers must
 * agree on the order and width of the fields.
 */
#include "input/InputRecord.h"

#include "input/IMouseState.h"
#include "util/Base64.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>

namespace quorvale {
namespace {

constexpr int FIELD_BYTES = 4;
constexpr int HEADER_BYTES = 7 * FIELD_BYTES;
constexpr std::array SECTIONS{&InputRecord::xData, &InputRecord::yData, &InputRecord::pressData,
                              &InputRecord::releaseData};

// The complement is the lowest value with as many low bits: largest(10) is 1023 and ~largest(10)
// is -1024.
constexpr int largest(int bits) {
    return (1 << bits) - 1;
}

// The stream holds just the low bits, so a negative number gets its upper bits back here: -5 is
// stored in 6 bits as 59, and 59 | -64 gives -5.
int readSigned(BitBuffer& data, bool negative, int bits) {
    return data.readBits(bits) | (negative ? ~largest(bits) : 0);
}

void require(bool condition, const std::string& fault) {
    if (!condition) {
        throw std::runtime_error("The input record is malformed: " + fault + ".");
    }
}

InputRecord split(const ByteArray& bytes) {
    require(bytes.size() >= HEADER_BYTES, "its header is too short");
    std::span<const std::uint8_t> rest = bytes;
    const auto nextField = [&rest] {
        const int value = readBigEndian(rest.first<FIELD_BYTES>());
        rest = rest.subspan(FIELD_BYTES);
        return value;
    };

    InputRecord record;
    record.listeners = nextField();
    record.lastTick = nextField();
    require(record.lastTick >= 0, "its last tick is negative");

    std::array<std::int64_t, SECTIONS.size() + 1> edges{};
    // std::generate copies the lambda, but the copy still advances the same rest, which afterwards
    // begins right behind the header.
    std::generate(edges.begin(), edges.end(), nextField);
    // The end alone is counted from the start of the bytes. The 64-bit type keeps this subtraction
    // from overflowing.
    edges.back() -= HEADER_BYTES;
    require(edges.front() >= 0 && edges.back() <= std::ssize(rest), "its sections are out of bounds");
    require(std::is_sorted(edges.begin(), edges.end()), "its sections are out of order");
    for (std::size_t i = 0; i < SECTIONS.size(); ++i) {
        const auto edge = [&](std::size_t index) { return rest.begin() + static_cast<int>(edges[index]); };
        record.*SECTIONS[i] = BitBuffer(ByteArray(edge(i), edge(i + 1)));
    }
    return record;
}

// Works on a copy, so the record's own stream stays unread. Each tick takes at least one bit, so a
// huge lastTick stops when the data does. isOverrun catches a final change that starts inside the
// data but ends beyond it.
bool coversTicks(BitBuffer data, int lastTick) {
    for (int left = lastTick; left >= 0; --left) {
        if (data.getPosition() >= data.getLength()) {
            return false;
        }
        InputRecord::readChange(data);
    }
    return !data.isOverrun();
}

// Only fill may follow the last event, so the position rounded up to a byte has to equal the
// length. One press takes 52 bits in 7 bytes: reading stops at byte 6, bit 4, which rounds up to
// 7.
bool holdsWholeEvents(BitBuffer data, int (*readCoordinate)(BitBuffer&)) {
    while (InputRecord::readEventTick(data)) {
        readCoordinate(data);
        readCoordinate(data);
    }
    return data.getPosition() + (data.getBitPosition() > 0 ? 1 : 0) == data.getLength();
}

} // namespace

InputRecord InputRecord::fromBase64(std::string_view text) {
    require(!text.empty(), "it is empty");
    require(Base64::isWellFormed(text), "it is not Base64");
    InputRecord record = split(Base64::decode(text));

    const auto lacks = [&](int flag) { return (record.listeners & flag) == 0; };
    require(lacks(MouseListenerType::X_POSITION) || coversTicks(record.xData, record.lastTick),
            "its x positions end before its last tick");
    require(lacks(MouseListenerType::Y_POSITION) || coversTicks(record.yData, record.lastTick),
            "its y positions end before its last tick");
    require(holdsWholeEvents(record.pressData, readPressCoordinate), "its last press is cut off");
    require(holdsWholeEvents(record.releaseData, readReleaseCoordinate), "its last release is cut off");
    return record;
}

void InputRecord::appendTo(ByteArray& bytes) const {
    const int sectionsStart = static_cast<int>(bytes.size()) + HEADER_BYTES;
    appendBigEndian(bytes, listeners);
    appendBigEndian(bytes, lastTick);
    int offset = 0;
    for (const auto section : SECTIONS) {
        appendBigEndian(bytes, offset);
        offset += (this->*section).getLength();
    }
    // Section lengths of 3, 2, 0 and 6 give the offsets 0, 3, 5 and 5 and, if bytes was empty, the
    // end 28 + 11 = 39.
    appendBigEndian(bytes, sectionsStart + offset);
    for (const auto section : SECTIONS) {
        (this->*section).copyToByteArray(bytes);
    }
}

int InputRecord::writeChange(BitBuffer& data, int change) {
    if (change == 0) {
        data.writeBoolean(false);
        return 0;
    }
    change = std::clamp(change, ~largest(POSITION_BIG_BITS), largest(POSITION_BIG_BITS));
    const bool big = std::abs(change) > largest(POSITION_SMALL_BITS);
    // In one piece, as this is written twice in most ticks.
    constexpr int FLAG_BITS = 3;
    const int flags = 1 | (change < 0 ? 1 << 1 : 0) | (big ? 1 << 2 : 0);
    // The flags sit lowest because readChange takes them first. For -5 the low 9 bits are 111011
    // 011: the number, then big = 0, negative = 1, changed = 1.
    data.writeBits(change << FLAG_BITS | flags, FLAG_BITS + (big ? POSITION_BIG_BITS : POSITION_SMALL_BITS));
    return change;
}

int InputRecord::writePressCoordinate(BitBuffer& data, int coordinate) {
    coordinate = std::clamp(coordinate, -largest(PRESS_BITS), largest(PRESS_BITS));
    data.writeBits(coordinate, PRESS_BITS);
    return coordinate;
}

int InputRecord::writeReleaseCoordinate(BitBuffer& data, int coordinate) {
    coordinate = std::clamp(coordinate, -largest(RELEASE_BITS), largest(RELEASE_BITS));
    data.writeBoolean(coordinate < 0);
    data.writeBits(coordinate, RELEASE_BITS);
    return coordinate;
}

std::optional<int> InputRecord::readChange(BitBuffer& data) {
    if (!data.readBoolean()) {
        return std::nullopt;
    }
    const bool negative = data.readBoolean();
    const bool big = data.readBoolean();
    return readSigned(data, negative, big ? POSITION_BIG_BITS : POSITION_SMALL_BITS);
}

int InputRecord::readPressCoordinate(BitBuffer& data) {
    return data.readBits(PRESS_BITS);
}

int InputRecord::readReleaseCoordinate(BitBuffer& data) {
    const bool negative = data.readBoolean();
    return readSigned(data, negative, RELEASE_BITS);
}

std::optional<int> InputRecord::readEventTick(BitBuffer& data) {
    // An event is longer than its tick and the fill after the last event is less than a byte, so this tells them apart.
    if (data.getPosition() + FIELD_BYTES >= data.getLength()) {
        return std::nullopt;
    }
    return data.readInt();
}

} // namespace quorvale
