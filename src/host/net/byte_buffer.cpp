/*
 * Encodes and decodes the fields of a binary message held in one string. Writes pass through
 * `Write` and reads through `Read`, so the checks for a closed buffer, the wrong direction and the
 * end of the data sit in one place each. The bytes carry no field types, so a reader must ask for
 * the fields in the order in which they were written.
 */
#include "host/net/byte_buffer.h"

#include <bit>
#include <cstring>

#include "engine/base/error.h"

namespace Corvane {

using Engine::Error;

namespace {

template <class T>
std::string Little(T value) {
    // Shifting an unsigned copy makes the result independent of the machine's byte order and of
    // the sign: a 32-bit -2 becomes FE FF FF FF.
    const auto bits = static_cast<std::make_unsigned_t<T>>(value);
    std::string bytes(sizeof(T), '\0');
    for (std::size_t index = 0; index < sizeof(T); ++index) {
        bytes[index] = static_cast<char>((bits >> (8 * index)) & 0xFF);
    }
    return bytes;
}

template <class T>
std::string Big(T value) {
    std::string bytes = Little(value);
    return {bytes.rbegin(), bytes.rend()};
}

// The bit pattern is written, not a converted number: 1.0f has the bits 0x3F800000 and becomes 3F
// 80 00 00.
template <class Float, class Bits>
std::string BigFloat(Float value) {
    return Big(std::bit_cast<Bits>(value));
}

// The largest count that the 16-bit prefix of a string can hold.
constexpr std::size_t maxString = 65535;

}  // namespace

// Members are initialized in the order of their declaration, `data` before `reader`, so the test
// sees the bytes after they have been moved in.
ByteBuffer::ByteBuffer(std::string bytes) : data(std::move(bytes)), reader(!data.empty()) {}

void ByteBuffer::Check() const {
    if (closed) throw Error("the ByteBuffer is closed");
}

void ByteBuffer::Write(std::string_view bytes) {
    Check();
    if (reader) throw Error("the ByteBuffer is a reader");
    data += bytes;
}

void ByteBuffer::WriteByte(int value) {
    // Signed and unsigned forms are both accepted: -1 and 255 write the same byte, and `ReadByte`
    // returns 255 for either.
    if (value < -128 || value > 255) throw Error("{} is no byte", value);
    Write(std::string(1, static_cast<char>(value)));
}

void ByteBuffer::WriteShort(int value) {
    // Likewise -1 and 65535 both write FF FF, which `ReadShort` returns as 65535.
    if (value < -32768 || value > 65535) throw Error("{} does not fit 16 bits", value);
    Write(Little(static_cast<std::uint16_t>(value)));
}

void ByteBuffer::WriteInt(std::int32_t value) {
    Write(Little(value));
}

void ByteBuffer::WriteLong(std::int64_t value) {
    Write(Little(value));
}

void ByteBuffer::WriteFloat(float value) {
    Write(BigFloat<float, std::uint32_t>(value));
}

void ByteBuffer::WriteDouble(double value) {
    Write(BigFloat<double, std::uint64_t>(value));
}

void ByteBuffer::WriteString(std::string_view text) {
    if (text.size() > maxString) {
        throw Error("a string of {} bytes is longer than the {} that a message can hold",
                    text.size(), maxString);
    }
    // The count and the text go out in one `Write`, so a refused write cannot leave a count
    // without its text.
    Write(Little(static_cast<std::uint16_t>(text.size())) + std::string(text));
}

void ByteBuffer::WriteBytes(const Engine::Bytes& bytes) {
    // The count is read back as a signed 32-bit number, so a larger one would turn negative.
    if (bytes.data.size() > std::size_t(INT32_MAX)) throw Error("too many bytes for a message");
    Write(Little(static_cast<std::int32_t>(bytes.data.size())) + bytes.data);
}

std::string_view ByteBuffer::Read(std::size_t size) {
    Check();
    if (!reader) throw Error("the ByteBuffer is a writer");
    // `position` never passes the end, so this subtraction cannot wrap, while `position + size`
    // could for a huge size. With 10 bytes and position 8, a request for 4 finds 2 left and throws
    // before the position moves.
    if (data.size() - position < size) {
        throw Error("reading {} bytes at {} passes the end of a ByteBuffer of {}", size, position,
                    data.size());
    }
    // The view points into `data`, so a caller that keeps the bytes must copy them.
    const std::string_view bytes = std::string_view(data).substr(position, size);
    position += size;
    return bytes;
}

template <class T>
T ByteBuffer::ReadLittle() {
    const std::string_view bytes = Read(sizeof(T));
    std::make_unsigned_t<T> bits = 0;
    for (std::size_t index = 0; index < sizeof(T); ++index) {
        // Without the step through `uint8_t`, a byte such as 0xFF could be extended as -1 and set
        // all the higher bits.
        bits |= static_cast<decltype(bits)>(std::uint8_t(bytes[index])) << (8 * index);
    }
    return static_cast<T>(bits);
}

template <class T>
T ByteBuffer::ReadBig() {
    const std::string_view bytes = Read(sizeof(T));
    std::make_unsigned_t<T> bits = 0;
    for (const char byte : bytes)
        bits = static_cast<decltype(bits)>((bits << 8) | std::uint8_t(byte));
    return static_cast<T>(bits);
}

int ByteBuffer::ReadByte() {
    return ReadLittle<std::uint8_t>();
}

int ByteBuffer::ReadShort() {
    return ReadLittle<std::uint16_t>();
}

std::int32_t ByteBuffer::ReadInt() {
    return ReadLittle<std::int32_t>();
}

std::int64_t ByteBuffer::ReadLong() {
    return ReadLittle<std::int64_t>();
}

float ByteBuffer::ReadFloat() {
    return std::bit_cast<float>(ReadBig<std::uint32_t>());
}

double ByteBuffer::ReadDouble() {
    return std::bit_cast<double>(ReadBig<std::uint64_t>());
}

std::string ByteBuffer::ReadString() {
    const std::size_t start = position;
    const std::size_t size = ReadLittle<std::uint16_t>();
    try {
        return std::string(Read(size));
    } catch (const Error&) {
        // Puts the count back too, so the string can be read again from its start.
        position = start;
        throw;
    }
}

Engine::Bytes ByteBuffer::ReadBytes() {
    const std::size_t start = position;
    const std::int32_t size = ReadLittle<std::int32_t>();
    try {
        // Must come before the cast to `size_t`, which would make a huge size of -1. Thrown inside
        // the `try`, it also restores the position.
        if (size < 0) throw Error("a ByteBuffer holds a negative count, {}", size);
        return {std::string(Read(std::size_t(size)))};
    } catch (const Error&) {
        position = start;
        throw;
    }
}

Engine::Bytes ByteBuffer::ToBytes() const {
    Check();
    return {data};
}

}  // namespace Corvane
