#pragma once

#include "engine/assets/asset.h"
#include "engine/base/maths.h"
#include "engine/render/bitmap.h"

namespace Engine {

enum class FilterMode { Point, Bilinear, Trilinear };
enum class WrapMode { Repeat, Clamp };

/// A picture that shaders sample. It keeps its pixels in memory, so it can be made, read and
/// changed without a GL context (the pack tool imports textures too); they reach GL at the first
/// draw after a change. Main thread only.
class Texture : public Asset {
public:
    FilterMode filterMode = FilterMode::Bilinear;
    WrapMode wrapMode = WrapMode::Clamp;

    /// Transparent black. Throws unless each side is from 1 to `Graphics::maxTextureSize`.
    static Ref<Texture> Create(int width, int height, bool mipmaps = false);
    static Ref<Texture> FromBitmap(Bitmap image, bool mipmaps = false);
    /// From the bytes of a PNG or JPEG file. Throws an error that says what is wrong.
    static Ref<Texture> Decode(std::string_view bytes);

    int Width() const { return image.width; }
    int Height() const { return image.height; }

    /// Outside the texture, the nearest edge pixel. For a render texture, what was drawn.
    Color GetPixel(int x, int y) const;
    /// Outside the texture it does nothing. This and the other writes of pixels throw for a
    /// render texture, which is only drawn into.
    void SetPixel(int x, int y, Color color);
    /// Takes a whole picture, which may change the size.
    void SetBitmap(Bitmap replacement);
    /// The pixels, rows from the bottom up.
    virtual Bitmap GetBitmap() const { return image; }
    /// Replaces the picture by a PNG or JPEG file; throws, changing nothing, when it is not one.
    void LoadImage(std::string_view bytes);
    /// Sends changed pixels to GL before the next draw; `SetPixel` alone does not.
    void Apply(bool updateMipmaps = true);

    /// Copies `source`, in pixels of the render target that is active now (the screen when none
    /// is), to (x, y) of this texture. The part of `source` outside the target is left out; so is
    /// what would fall outside this texture. Call `Apply` to draw with it.
    void ReadPixels(Rect source, int x, int y);

    std::string EncodeToPng() const;
    std::string EncodeToJpg(int quality = 75) const;

    /// Binds the GL texture to the active unit for sampling, made or updated now if need be.
    /// Needs the context.
    std::uint32_t Bind();
    /// The GL texture, made or updated now if need be, without touching how it is sampled.
    std::uint32_t Prepare();

    /// How many textures hold memory now.
    static std::size_t LiveCount();

protected:
    Texture();
    ~Texture() override;

    /// Makes the GL texture of a render texture, which has no pixels in memory to send.
    virtual void Upload();
    virtual bool KeepsPixels() const { return true; }
    void CheckWritable() const;
    void ApplySampling();

    Bitmap image;
    bool mipmaps = false;
    bool dirty = true;
    bool mipmapsDirty = false;
    std::uint32_t glName = 0;
    std::uint64_t glGeneration = 0;
    /// What GL was last told of the sampling, so that unchanged settings cost no call.
    int appliedSampling = -1;
};

}  // namespace Engine
