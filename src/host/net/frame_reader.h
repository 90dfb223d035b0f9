#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Corvane {

/// Cuts length-prefixed frames out of a stream that arrives in pieces of any size. Work is linear
/// in the bytes received, and a frame's length is checked as soon as its prefix is there, before
/// memory is taken for its body.
class FrameReader {
public:
    enum class Prefix {
        SignedBigEndian32,      ///< The TCP text protocol.
        UnsignedLittleEndian16  ///< The binary message protocol.
    };

    FrameReader(Prefix prefix, std::size_t limit) : prefix(prefix), limit(limit) {}

    void Append(std::string_view bytes) { buffer.append(bytes); }
    /// The next whole body. Throws on a negative length or one above the limit.
    std::optional<std::string> Next();
    /// Drops what is buffered: a half-read frame of a connection that ended.
    void Clear();

private:
    std::size_t PrefixSize() const { return prefix == Prefix::SignedBigEndian32 ? 4 : 2; }

    Prefix prefix;
    std::size_t limit;
    std::string buffer;
    std::size_t offset = 0;  ///< Where the unread bytes begin.
};

}  // namespace Corvane
