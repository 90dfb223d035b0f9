#pragma once

#include <cstdint>
#include <string>

#include "engine/base/object.h"
#include "engine/base/value.h"

namespace Corvane {

/// A binary message: a writer, or a reader of given bytes. Integers are little-endian; floats and
/// doubles are the only big-endian values, as the game servers expect. Strings have a 16-bit byte
/// count and byte blocks a 32-bit one. Reading past the end, a negative count, a string above
/// 65,535 bytes and any use after `Close` throw, and change nothing.
class ByteBuffer final : public Engine::Object {
public:
    ByteBuffer() = default;
    /// A reader from the start of `bytes`; with no bytes, an empty writer.
    explicit ByteBuffer(std::string bytes);

    bool IsReader() const { return reader; }

    void WriteByte(int value);
    void WriteShort(int value);
    void WriteInt(std::int32_t value);
    void WriteLong(std::int64_t value);
    void WriteFloat(float value);
    void WriteDouble(double value);
    void WriteString(std::string_view text);
    void WriteBytes(const Engine::Bytes& bytes);

    int ReadByte();
    int ReadShort();
    std::int32_t ReadInt();
    std::int64_t ReadLong();
    float ReadFloat();
    double ReadDouble();
    std::string ReadString();
    Engine::Bytes ReadBytes();

    /// Everything written, or all the bytes of a reader.
    Engine::Bytes ToBytes() const;
    void Flush() const { Check(); }
    void Close() { closed = true; }
    bool IsClosed() const { return closed; }

private:
    void Check() const;
    void Write(std::string_view bytes);
    void WriteCount32(std::size_t count);
    std::string_view Read(std::size_t size);
    template <class T>
    T ReadLittle();
    template <class T>
    T ReadBig();

    std::string data;
    std::size_t position = 0;
    bool reader = false;
    bool closed = false;
};

}  // namespace Corvane
