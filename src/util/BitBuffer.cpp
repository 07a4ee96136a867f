#include "util/BitBuffer.h"

#include "debug/Debug.h"

#include <algorithm>
#include <bitset>
#include <cstring>

namespace quorvale {

void BitBuffer::writeBit(int bit) {
    const std::size_t index = position / BYTE_BITS;
    while (index >= bytes.size()) {
        bytes.push_back(0);
    }
    const int shift = getBitPosition();
    bytes[index] = static_cast<std::uint8_t>((bytes[index] & ~(1 << shift)) | (bit & 1) << shift);
    end = std::max(end, ++position);
}

void BitBuffer::writeBits(int value, int count) {
    for (int i = 0; i < count; ++i) {
        writeBit(value >> i);
    }
}

void BitBuffer::writeDouble(double value) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    writeInt(static_cast<int>(bits));
    writeInt(static_cast<int>(bits >> INT_BITS));
}

void BitBuffer::writeBytes(BitBuffer& source, int count) {
    for (int i = 0; i < count; ++i) {
        writeByte(source.readByte());
    }
}

int BitBuffer::readBit() {
    Debug::check(getPosition() < getLength(), "No bit can be read as the buffer position is at the end of the buffer.");
    return takeBit();
}

int BitBuffer::readBits(int count) {
    std::uint32_t value = 0;
    for (int i = 0; i < count; ++i) {
        value |= static_cast<std::uint32_t>(takeBit()) << i;
    }
    return static_cast<int>(value);
}

double BitBuffer::readDouble() {
    const std::uint64_t low = static_cast<std::uint32_t>(readInt());
    const std::uint64_t high = static_cast<std::uint32_t>(readInt());
    const std::uint64_t bits = high << INT_BITS | low;
    double value = 0;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

int BitBuffer::takeBit() {
    const std::size_t index = position / BYTE_BITS;
    const int bit = index < bytes.size() ? bytes[index] >> getBitPosition() & 1 : 0;
    ++position;
    return bit;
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
