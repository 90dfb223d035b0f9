/*
 * Turns PNG and JPEG bytes into bottom-up RGBA pixels and back. Decoding reads the size from the
 * header first, rejects one out of bounds, and only then lets SDL_image decode and flips the rows
 * while copying. Encoding checks that the pixel data fits the size, then writes the rows top
 * first: PNG through a flipped copy and an SDL stream, JPEG one RGB line at a time through
 * libjpeg.
 */
#include "engine/render/bitmap.h"

#include <SDL.h>
#include <SDL_image.h>
#include <jpeglib.h>

#include <csetjmp>
#include <cstdio>
#include <cstdlib>

#include "engine/base/error.h"
#include "engine/base/maths.h"
#include "engine/base/owned.h"
#include "engine/render/context.h"

namespace Engine {
namespace {

using Surface = Owned<SDL_Surface, SDL_FreeSurface>;

// Does not check bounds, so callers make sure that `at + count` stays within `bytes`. The bytes
// 0x01 0x2c give 1 × 256 + 44 = 300.
std::uint32_t BigEndian(std::string_view bytes, std::size_t at, int count) {
    std::uint32_t value = 0;
    for (int i = 0; i < count; ++i) value = value << 8 | std::uint8_t(bytes[at + i]);
    return value;
}

bool IsPng(std::string_view bytes) {
    return bytes.substr(0, 8) == std::string_view("\x89PNG\r\n\x1a\n", 8);
}

bool IsJpeg(std::string_view bytes) {
    return bytes.size() >= 3 && bytes.substr(0, 3) == "\xff\xd8\xff";
}

/// The size that the header declares, read without decoding anything.
std::pair<std::uint32_t, std::uint32_t> DeclaredSize(std::string_view bytes) {
    if (IsPng(bytes)) {
        if (bytes.size() < 24 || bytes.substr(12, 4) != "IHDR") throw Error("a PNG without IHDR");
        return {BigEndian(bytes, 16, 4), BigEndian(bytes, 20, 4)};
    }
    if (!IsJpeg(bytes)) throw Error("neither a PNG nor a JPEG image");
    for (std::size_t at = 2; at + 4 <= bytes.size();) {
        if (std::uint8_t(bytes[at]) != 0xff) throw Error("a broken JPEG marker");
        const std::uint8_t marker = bytes[at + 1];
        if (marker == 0xff) {
            // A marker may be preceded by extra 0xff bytes, so step over one and look again.
            ++at;
            continue;
        }
        // These markers stand alone: no length follows, so only their two bytes are skipped.
        if (marker == 0x01 || (marker >= 0xd0 && marker <= 0xd7)) {
            at += 2;
            continue;
        }
        const bool isFrame =
            marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
        if (isFrame) {
            if (at + 9 > bytes.size()) break;
            // The frame header holds the height before the width, after the marker, a two-byte
            // length and one byte of precision.
            return {BigEndian(bytes, at + 7, 2), BigEndian(bytes, at + 5, 2)};
        }
        // The length counts its own two bytes but not the marker: a length of 16 moves `at` by 18.
        // Even a length of 0 moves it by 2, so the loop ends.
        at += 2 + BigEndian(bytes, at + 2, 2);
    }
    throw Error("a JPEG without a frame header");
}

void FlipRows(std::string& pixels, int width, int height) {
    const std::size_t row = std::size_t(width) * 4;
    std::string line(row, '\0');
    // Swaps from both ends inwards; with 5 rows, 0 and 4 then 1 and 3 change places and row 2
    // stays.
    for (int top = 0, bottom = height - 1; top < bottom; ++top, --bottom) {
        char* a = pixels.data() + top * row;
        char* b = pixels.data() + bottom * row;
        std::copy(a, a + row, line.data());
        std::copy(b, b + row, a);
        std::copy(line.begin(), line.end(), b);
    }
}

/// An SDL stream that appends to a string.
SDL_RWops* StringWriter(std::string& out) {
    // The stream keeps only a pointer, so `out` must outlive it. The callbacks capture nothing, as
    // SDL takes plain function pointers.
    SDL_RWops* stream = SDL_AllocRW();
    stream->hidden.unknown.data1 = &out;
    stream->write = [](SDL_RWops* self, const void* data, size_t size, size_t count) -> size_t {
        static_cast<std::string*>(self->hidden.unknown.data1)
            ->append(static_cast<const char*>(data), size * count);
        return count;
    };
    stream->close = [](SDL_RWops* self) {
        SDL_FreeRW(self);
        return 0;
    };
    return stream;
}

}  // namespace

bool Bitmap::IsValidSize(int width, int height) {
    return width >= 1 && height >= 1 && width <= Graphics::maxTextureSize &&
           height <= Graphics::maxTextureSize;
}

Bitmap DecodeImage(std::string_view bytes) {
    const auto [width, height] = DeclaredSize(bytes);
    // Compared unsigned, before the cast to `int`, so a declared side above the `int` range cannot
    // pass as a negative one.
    if (width < 1 || height < 1 || width > std::uint32_t(Graphics::maxTextureSize) ||
        height > std::uint32_t(Graphics::maxTextureSize)) {
        throw Error("an image of {} × {} pixels, more than {} on a side or none", width, height,
                    Graphics::maxTextureSize);
    }
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
    // The 1 makes SDL_image close the stream, also when loading fails.
    const Surface loaded(IMG_LoadTyped_RW(stream, 1, IsPng(bytes) ? "PNG" : "JPG"));
    if (!loaded) throw Error("an image that cannot be decoded: {}", IMG_GetError());
    const Surface rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba) throw Error("an image that cannot be converted: {}", SDL_GetError());
    // The limit was tested on the declared size, so the decoded one must agree with it.
    if (rgba->w != int(width) || rgba->h != int(height)) throw Error("an image of a wrong size");

    Bitmap image{rgba->w, rgba->h, std::string(std::size_t(rgba->w) * rgba->h * 4, '\0')};
    const std::size_t row = std::size_t(image.width) * 4;
    for (int y = 0; y < image.height; ++y) {
        // SDL may pad its rows, so the source advances by `pitch` and the target by `row`. With 3
        // rows, source row 0 lands in row 2.
        const auto* source = static_cast<const char*>(rgba->pixels) + y * rgba->pitch;
        std::copy(source, source + row, image.pixels.data() + (image.height - 1 - y) * row);
    }
    return image;
}

std::string EncodePng(const Bitmap& image) {
    if (!Bitmap::IsValidSize(image.width, image.height) ||
        image.pixels.size() != std::size_t(image.width) * image.height * 4) {
        throw Error("cannot encode a PNG of {} × {} pixels", image.width, image.height);
    }
    std::string flipped = image.pixels;
    FlipRows(flipped, image.width, image.height);
    // The surface borrows the pixels, so `flipped` is declared first and outlives it.
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(
        flipped.data(), image.width, image.height, 32, image.width * 4, SDL_PIXELFORMAT_RGBA32));
    std::string out;
    if (!surface || IMG_SavePNG_RW(surface.get(), StringWriter(out), 1) != 0) {
        throw Error("cannot encode a PNG: {}", SDL_GetError());
    }
    return out;
}

namespace {

struct JpegErrors {
    // Must stay first: `error_exit` gets a pointer to `manager` and casts it to the whole struct.
    jpeg_error_mgr manager;
    std::jmp_buf exit;
    char message[JMSG_LENGTH_MAX];
};

/// Runs the compression with the library's failures caught by a jump, which must not cross any
/// C++ object that has a destructor: `line` and `out` belong to the caller.
bool Compress(const Bitmap& image, int quality, std::string& line, unsigned char*& buffer,
              unsigned long& size, JpegErrors& errors) {
    jpeg_compress_struct compressor{};
    compressor.err = jpeg_std_error(&errors.manager);
    // libjpeg expects this handler not to return, so it saves the text and jumps out.
    errors.manager.error_exit = [](j_common_ptr info) {
        auto* self = reinterpret_cast<JpegErrors*>(info->err);
        info->err->format_message(info, self->message);
        std::longjmp(self->exit, 1);
    };
    // Gives 0 when first called and 1 after the jump, which leads here from a failing library call
    // below.
    if (setjmp(errors.exit)) {
        jpeg_destroy_compress(&compressor);
        return false;
    }
    jpeg_create_compress(&compressor);
    // With `buffer` null, the library allocates the output itself, to be released with `free`.
    jpeg_mem_dest(&compressor, &buffer, &size);
    compressor.image_width = image.width;
    compressor.image_height = image.height;
    compressor.input_components = 3;
    compressor.in_color_space = JCS_RGB;
    jpeg_set_defaults(&compressor);
    jpeg_set_quality(&compressor, Clamp(quality, 1, 100), TRUE);
    jpeg_start_compress(&compressor, TRUE);
    for (int y = image.height - 1; y >= 0; --y) {
        const char* source = image.pixels.data() + std::size_t(y) * image.width * 4;
        for (int x = 0; x < image.width; ++x) {
            line[x * 3] = source[x * 4];
            line[x * 3 + 1] = source[x * 4 + 1];
            line[x * 3 + 2] = source[x * 4 + 2];
        }
        JSAMPROW rows[] = {reinterpret_cast<JSAMPLE*>(line.data())};
        jpeg_write_scanlines(&compressor, rows, 1);
    }
    jpeg_finish_compress(&compressor);
    jpeg_destroy_compress(&compressor);
    return true;
}

}  // namespace

std::string EncodeJpeg(const Bitmap& image, int quality) {
    if (!Bitmap::IsValidSize(image.width, image.height) ||
        image.pixels.size() != std::size_t(image.width) * image.height * 4) {
        throw Error("cannot encode a JPEG of {} × {} pixels", image.width, image.height);
    }
    std::string line(std::size_t(image.width) * 3, '\0');
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    JpegErrors errors{};
    const bool done = Compress(image, quality, line, buffer, size, errors);
    std::string out = done ? std::string(reinterpret_cast<const char*>(buffer), size) : "";
    std::free(buffer);
    if (!done) throw Error("cannot encode a JPEG: {}", errors.message);
    return out;
}

}  // namespace Engine
