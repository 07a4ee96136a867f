/*
 * Moves values of up to 32 bits into and out of a byte array at one bit position that writing and
 * reading share. Both directions cut a value at the byte borders and handle one byte's share per
 * round: writeBits in its own loop, readBits through takeFromByte. After a write, the position
 * must be set back before the same bits can be read. A read past the content still moves the
 * position, which is what isOverrun looks at.
 */
#include "util/BitBuffer.h"

#include "debug/Debug.h"

#include <algorithm>
#include <bitset>
#include <cstring>

namespace quorvale {

void BitBuffer::writeBit(int bit) {
    writeBits(bit, 1);
}

// As many bits at a time as the current byte has room for: a replay writes and reads several for every tick.
void BitBuffer::writeBits(int value, int count) {
    // For example, 5 written in 4 bits at bit position 6 puts its low bits 01 into bits 6 and 7,
    // then the remaining 01 into bits 0 and 1 of the next byte.
    while (count > 0) {
        const std::size_t index = position / BYTE_BITS;
        const int shift = getBitPosition();
        const int taken = std::min(count, BYTE_BITS - shift);
        position += taken;
        // Going back to overwrite must not shorten the stream.
        end = std::max(end, position);
        // setPosition may have jumped past the last byte; the gap becomes zero bytes.
        while (index >= bytes.size()) {
            bytes.push_back(0);
        }
        // Clearing just the masked bits keeps their neighbours when old content is overwritten.
        const int mask = ((1 << taken) - 1) << shift;
        bytes[index] = static_cast<std::uint8_t>((bytes[index] & ~mask) | (value << shift & mask));
        value >>= taken;
        count -= taken;
    }
}

void BitBuffer::writeDouble(double value) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    writeInt(static_cast<int>(bits));
    writeInt(static_cast<int>(bits >> INT_BITS));
}

void BitBuffer::writeBytes(BitBuffer& source, int count) {
    // Neither buffer has to stand at a byte border.
    for (int i = 0; i < count; ++i) {
        writeByte(source.readByte());
    }
}

int BitBuffer::readBit() {
    Debug::check(getPosition() < getLength(), "No bit can be read as the buffer position is at the end of the buffer.");
    return takeFromByte(1);
}

int BitBuffer::readBits(int count) {
    // Unsigned, so a count below 32 gives no negative result: a byte written as -1 reads back as
    // 255.
    std::uint32_t value = 0;
    for (int done = 0; done < count;) {
        const int taken = std::min(count - done, BYTE_BITS - getBitPosition());
        value |= static_cast<std::uint32_t>(takeFromByte(taken)) << done;
        done += taken;
    }
    return static_cast<int>(value);
}

double BitBuffer::readDouble() {
    // The low half comes first, as writeDouble stores it. Without the unsigned cast a negative low
    // half would be sign-extended and fill the high half with ones.
    const std::uint64_t low = static_cast<std::uint32_t>(readInt());
    const std::uint64_t high = static_cast<std::uint32_t>(readInt());
    const std::uint64_t bits = high << INT_BITS | low;
    double value = 0;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

int BitBuffer::takeFromByte(int count) {
    const std::size_t index = position / BYTE_BITS;
    const int bits = index < bytes.size() ? bytes[index] >> getBitPosition() & ((1 << count) - 1) : 0;
    position += count;
    return bits;
}

std::string BitBuffer::render(bool rightToLeft) const {
    constexpr std::size_t BYTES_PER_LINE = 4;
    std::string text;
    for (std::size_t first = 0; first < bytes.size(); first += BYTES_PER_LINE) {
        const std::size_t count = std::min(BYTES_PER_LINE, bytes.size() - first);
        for (std::size_t i = 0; i < count; ++i) {
            const std::bitset<BYTE_BITS> byte = bytes[first + (rightToLeft ? count - 1 - i : i)];
            text += byte.to_string().insert(BYTE_BITS / 2, 1, ' ');
            text += i + 1 < count ? ' ' : '\n';
        }
    }
    return text;
}

} // namespace quorvale
