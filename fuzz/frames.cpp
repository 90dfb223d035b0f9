// A TCP text stream or a binary message stream, cut into pieces of any size.
#include "fuzz/support/input.h"
#include "host/net/frame_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fuzz::Input input(Fuzz::Bytes(data, size));
    const auto prefix = input.Byte() & 1 ? Corvane::FrameReader::Prefix::UnsignedLittleEndian16
                                         : Corvane::FrameReader::Prefix::SignedBigEndian32;
    // Ranges from 1 to 1 + 255 × 64 = 16321, so it is never zero.
    const std::size_t limit = 1 + input.Byte() * 64;
    Corvane::FrameReader reader(prefix, limit);
    try {
        while (!input.Empty()) {
            // Pieces of 1 to 32 bytes can split a prefix or a body anywhere. The inner loop then
            // takes out every complete frame before more arrives.
            reader.Append(input.Take(1 + input.Byte() % 32));
            while (const auto body = reader.Next()) {
                if (body->size() > limit) __builtin_trap();
            }
        }
    } catch (const std::exception&) {
    }
    return 0;
}
