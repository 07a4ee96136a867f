#pragma once

// A growable stream of bits with one position for reading and writing. Bit k of the stream is bit k % 8 of byte k / 8,
// and values are laid out least significant bit first. Bits beyond the last byte read as 0.

#include "util/ByteArray.h"

#include <string>

namespace quorvale {

class BitBuffer {
public:
    BitBuffer() = default;
    explicit BitBuffer(ByteArray content) : bytes(std::move(content)), end(bytes.size() * BYTE_BITS) {}

    void writeBit(int bit);
    void writeBits(int value, int count);
    void writeBoolean(bool value) { writeBit(value ? 1 : 0); }
    void writeByte(int value) { writeBits(value, BYTE_BITS); }
    void writeShort(int value) { writeBits(value, SHORT_BITS); }
    void writeInt(int value) { writeBits(value, INT_BITS); }
    void writeDouble(double value);
    void writeBytes(BitBuffer& source, int count);

    int readBit();
    int readBits(int count);
    bool readBoolean() { return readBit() != 0; }
    int readByte() { return readBits(BYTE_BITS); }
    int readShort() { return readBits(SHORT_BITS); }
    int readInt() { return readBits(INT_BITS); }
    double readDouble();
    void readBytes(BitBuffer& target, int count) { target.writeBytes(*this, count); }

    // Position and length are in bytes.
    int getPosition() const { return static_cast<int>(position / BYTE_BITS); }
    int getLength() const { return static_cast<int>(bytes.size()); }
    int getBitPosition() const { return static_cast<int>(position % BYTE_BITS); }
    void setPosition(int byte, int bit = 0) { position = static_cast<std::size_t>(byte) * BYTE_BITS + bit; }
    void setBitPosition(int bit) { setPosition(getPosition(), bit); }

    // The bits in use in the last byte; 0 when it is full.
    int getBitOffset() const { return static_cast<int>(end % BYTE_BITS); }

    // Whether a read has taken bits that the stream does not have.
    bool isOverrun() const { return position > bytes.size() * BYTE_BITS; }

    void clear() { *this = BitBuffer(); }
    void copyToByteArray(ByteArray& target) const { target.insert(target.end(), bytes.begin(), bytes.end()); }

    // Four bytes to a line, each most significant bit first; the second form lists a line's bytes from right to left.
    std::string toString() const { return render(false); }
    std::string toRTLString() const { return render(true); }

private:
    static constexpr int BYTE_BITS = 8;
    static constexpr int SHORT_BITS = 16;
    static constexpr int INT_BITS = 32;

    int takeFromByte(int count);
    std::string render(bool rightToLeft) const;

    ByteArray bytes;
    std::size_t end = 0; // in bits, like the position
    std::size_t position = 0;
};

} // namespace quorvale
