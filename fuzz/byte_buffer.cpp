// A binary message read as a script would: a run of reads of any kinds.
#include "host/net/byte_buffer.h"
#include "fuzz/support/input.h"

// The first byte modulo 16 sets the number of reads, at most 15; the bytes after it choose their
// kinds, and the rest is the message.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fuzz::Input input(Fuzz::Bytes(data, size));
    const std::string_view reads = input.Take(input.Byte() % 16);
    Corvane::ByteBuffer buffer{std::string(input.Rest())};
    for (const char read : reads) {
        // Caught per read, so the later reads still run on a buffer where one has failed.
        try {
            // Without the cast a negative `char` would give a negative remainder and fall to
            // `default`.
            switch (static_cast<unsigned char>(read) % 9) {
                case 0: buffer.ReadByte(); break;
                case 1: buffer.ReadShort(); break;
                case 2: buffer.ReadInt(); break;
                case 3: buffer.ReadLong(); break;
                case 4: buffer.ReadFloat(); break;
                case 5: buffer.ReadDouble(); break;
                case 6: buffer.ReadString(); break;
                case 7: buffer.ReadBytes(); break;
                default: buffer.Close(); break;
            }
        } catch (const std::exception&) {
        }
    }
    return 0;
}
