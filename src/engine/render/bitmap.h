#pragma once

#include <string>
#include <string_view>

namespace Engine {

/// Pixels in memory: 8-bit RGBA, rows from the bottom up, as GL and texture coordinates count them.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::string pixels;  ///< width × height × 4 bytes.

    /// Whether each side is from 1 to `Graphics::maxTextureSize`.
    static bool IsValidSize(int width, int height);
};

/// Decodes a PNG or JPEG file. The size that the file declares is checked before any pixel memory
/// is taken. Throws an error that says what is wrong, for the caller to name the file. Any thread.
Bitmap DecodeImage(std::string_view bytes);

/// Encodes without loss; alpha is kept.
std::string EncodePng(const Bitmap& image);
/// `quality` is from 1 to 100; alpha is dropped.
std::string EncodeJpeg(const Bitmap& image, int quality = 75);

}  // namespace Engine
