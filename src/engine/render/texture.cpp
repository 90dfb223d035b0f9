/*
 * Holds pictures as four bytes per pixel in memory and brings them to GL only when one is needed
 * for drawing. Writes touch `image` alone; `SetBitmap` and `Apply` set `dirty`, and the next
 * `Prepare` uploads and clears it. `Bind` is `Prepare` followed by a bind and the sampling
 * settings. The GL name belongs to one context generation, so after a new context the texture is
 * made again from `image`.
 */
#include "engine/render/texture.h"

#include <algorithm>

#include "engine/base/error.h"
#include "engine/render/gl.h"
#include "engine/render/render_target.h"

namespace Engine {
namespace {

std::size_t liveTextures = 0;

void CheckSize(int width, int height) {
    if (!Bitmap::IsValidSize(width, height)) {
        throw Error("a texture of {} × {} pixels: each side must be from 1 to {}", width, height,
                    Graphics::maxTextureSize);
    }
}

// Values outside 0 to 1 saturate: 0.2 becomes 51, and 2.0 becomes 255.
std::uint8_t ToByte(float channel) {
    return std::uint8_t(RoundToInt(Clamp01(channel) * 255));
}

}  // namespace

Texture::Texture() {
    ++liveTextures;
}

Texture::~Texture() {
    --liveTextures;
    // A name from an earlier context is left alone, since the same number may now belong to
    // another texture.
    if (glName && glGeneration == Graphics::ContextGeneration()) glDeleteTextures(1, &glName);
}

std::size_t Texture::LiveCount() {
    return liveTextures;
}

Ref<Texture> Texture::Create(int width, int height, bool mipmaps) {
    CheckSize(width, height);
    // The cast comes first so that the product is computed as `std::size_t` and not as `int`.
    return FromBitmap({width, height, std::string(std::size_t(width) * height * 4, '\0')}, mipmaps);
}

Ref<Texture> Texture::FromBitmap(Bitmap image, bool mipmaps) {
    CheckSize(image.width, image.height);
    // `Upload` hands GL a bare pointer, and GL reads width × height × 4 bytes from it, so a
    // shorter buffer must never get in.
    if (image.pixels.size() != std::size_t(image.width) * image.height * 4) {
        throw Error("{} bytes of pixels for a texture of {} × {}", image.pixels.size(), image.width,
                    image.height);
    }
    Ref<Texture> texture = new Texture();
    texture->image = std::move(image);
    texture->mipmaps = mipmaps;
    return texture;
}

Ref<Texture> Texture::Decode(std::string_view bytes) {
    return FromBitmap(DecodeImage(bytes));
}

Color Texture::GetPixel(int x, int y) const {
    // With no pixels in `image`, the virtual `GetBitmap` supplies the whole picture for this one
    // call. To read many pixels of such a texture, call `GetBitmap` once instead.
    const Bitmap copy = image.pixels.empty() ? GetBitmap() : Bitmap();
    const Bitmap& read = image.pixels.empty() ? copy : image;
    x = Clamp(x, 0, read.width - 1);
    y = Clamp(y, 0, read.height - 1);
    const auto* p = reinterpret_cast<const std::uint8_t*>(read.pixels.data()) +
                    (std::size_t(y) * read.width + x) * 4;
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

void Texture::CheckWritable() const {
    if (!KeepsPixels())
        throw Error("{} is drawn into, and its pixels cannot be written", ToString());
}

void Texture::SetPixel(int x, int y, Color color) {
    CheckWritable();
    if (x < 0 || y < 0 || x >= image.width || y >= image.height) return;
    auto* p = reinterpret_cast<std::uint8_t*>(image.pixels.data()) +
              (std::size_t(y) * image.width + x) * 4;
    p[0] = ToByte(color.r);
    p[1] = ToByte(color.g);
    p[2] = ToByte(color.b);
    p[3] = ToByte(color.a);
}

void Texture::SetBitmap(Bitmap replacement) {
    // All checks come before the move, so a throw leaves the old picture in place.
    CheckWritable();
    CheckSize(replacement.width, replacement.height);
    if (replacement.pixels.size() != std::size_t(replacement.width) * replacement.height * 4) {
        throw Error("{} bytes of pixels for a texture of {} × {}", replacement.pixels.size(),
                    replacement.width, replacement.height);
    }
    image = std::move(replacement);
    dirty = true;
}

void Texture::LoadImage(std::string_view bytes) {
    SetBitmap(DecodeImage(bytes));
}

void Texture::Apply(bool updateMipmaps) {
    dirty = true;
    mipmapsDirty = mipmaps && updateMipmaps;
}

void Texture::ReadPixels(Rect source, int x, int y) {
    CheckWritable();
    const Bitmap read = RenderTarget::Read(source);
    // `Read` leaves out what lies outside the target, so its first column is not always the first
    // of `source`. These offsets put the rest back in place: with `source.x` = -3 and `x` = 10,
    // the first column read lands at 13.
    const int left = ToInt(source.x) < 0 ? -ToInt(source.x) : 0;
    const int bottom = ToInt(source.y) < 0 ? -ToInt(source.y) : 0;
    for (int row = 0; row < read.height; ++row) {
        const int toY = y + bottom + row;
        if (toY < 0 || toY >= image.height) continue;
        for (int column = 0; column < read.width; ++column) {
            const int toX = x + left + column;
            if (toX < 0 || toX >= image.width) continue;
            std::copy_n(read.pixels.data() + (std::size_t(row) * read.width + column) * 4, 4,
                        image.pixels.data() + (std::size_t(toY) * image.width + toX) * 4);
        }
    }
}

std::string Texture::EncodeToPng() const {
    return EncodePng(GetBitmap());
}

std::string Texture::EncodeToJpg(int quality) const {
    return EncodeJpeg(GetBitmap(), quality);
}

// Works on whatever texture is bound, so the caller binds first.
void Texture::Upload() {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width, image.height, 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, image.pixels.data());
    if (mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
}

void Texture::ApplySampling() {
    // Packs the three settings into one number, different for each combination: bilinear, clamped
    // and without mipmaps is 1 * 4 + 1 * 2 + 0 = 6. It is never negative, so -1 in
    // `appliedSampling` forces the calls.
    const int sampling = int(filterMode) * 4 + int(wrapMode) * 2 + int(mipmaps);
    if (sampling == appliedSampling) return;
    appliedSampling = sampling;
    // Point and bilinear filtering read the base level only, even when mipmaps exist.
    const bool mipmapped = mipmaps && filterMode == FilterMode::Trilinear;
    const GLint magnify = filterMode == FilterMode::Point ? GL_NEAREST : GL_LINEAR;
    const GLint minify = mipmapped ? GL_LINEAR_MIPMAP_LINEAR : magnify;
    const GLint wrap = wrapMode == WrapMode::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, magnify);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minify);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

std::uint32_t Texture::Prepare() {
    Graphics::EnsureContext();
    // The old name means nothing in the new context: it is dropped without a delete, and the
    // pixels must be sent again.
    if (glGeneration != Graphics::ContextGeneration()) {
        glName = 0;
        dirty = true;
    }
    if (!glName) {
        glGenTextures(1, &glName);
        glGeneration = Graphics::ContextGeneration();
        // A new GL texture starts with GL's own defaults, whatever was set on the one before.
        appliedSampling = -1;
    }
    if (dirty || mipmapsDirty) {
        glBindTexture(GL_TEXTURE_2D, glName);
        if (dirty) {
            Upload();
        } else {
            glGenerateMipmap(GL_TEXTURE_2D);
        }
        dirty = mipmapsDirty = false;
    }
    return glName;
}

std::uint32_t Texture::Bind() {
    const GLuint name = Prepare();
    // `Prepare` binds only when it has something to send, so the bind is needed here, and before
    // `ApplySampling`, which sets the bound texture.
    glBindTexture(GL_TEXTURE_2D, name);
    ApplySampling();
    return name;
}

}  // namespace Engine
