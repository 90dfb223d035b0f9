/*
 * Inflates a gzip stream in memory, piece by piece, checking the limit before each piece is kept.
 */
#include "engine/base/gzip.h"

#define ZLIB_CONST
#include <zlib.h>

#include "engine/base/error.h"
#include "engine/base/owned.h"

namespace Engine {

std::string InflateGzip(std::string_view bytes, std::size_t limit) {
    // Adding 16 to the window bits makes zlib accept a gzip header only.
    constexpr int gzipOnly = 16 + MAX_WBITS;
    z_stream stream{};
    if (inflateInit2(&stream, gzipOnly) != Z_OK) throw Error("gzip is not available");
    const Owned<z_stream, inflateEnd> closer(&stream);
    stream.next_in = reinterpret_cast<const Bytef*>(bytes.data());
    stream.avail_in = static_cast<uInt>(bytes.size());

    std::string out;
    while (true) {
        char piece[16 * 1024];
        stream.next_out = reinterpret_cast<Bytef*>(piece);
        stream.avail_out = sizeof piece;
        const int status = inflate(&stream, Z_NO_FLUSH);
        // The output buffer is fresh in each round, so a lack of progress means that the input ran
        // out.
        if (status == Z_BUF_ERROR) throw Error("the gzip stream is truncated");
        if (status != Z_OK && status != Z_STREAM_END) {
            throw Error("the gzip stream is corrupt: {}", stream.msg ? stream.msg : zError(status));
        }
        const std::size_t size = sizeof piece - stream.avail_out;
        // `out` never exceeds `limit`, so the subtraction can't wrap. With a limit of 100 and 90
        // bytes kept, 10 more pass and 11 throw.
        if (size > limit - out.size()) throw Error("the gzip stream inflates past {} bytes", limit);
        out.append(piece, size);
        if (status == Z_STREAM_END) {
            // A stream may be several members, one after the other.
            if (!bytes.substr(bytes.size() - stream.avail_in).starts_with("\x1F\x8B")) return out;
            // The reset keeps the input position, so the next member is read from where this one
            // ended.
            inflateReset(&stream);
        }
    }
}

}  // namespace Engine
