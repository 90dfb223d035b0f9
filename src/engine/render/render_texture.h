#pragma once

#include "engine/render/texture.h"

namespace Engine {

/// A texture that cameras and command buffers draw into. Its pixels live in GL only; reading them
/// (`GetBitmap`, `GetPixel`) copies them back. Main thread only.
class RenderTexture final : public Texture {
public:
    /// `depthBits` is 0 for none, or 16 or 24. Throws for a size that `Texture::Create` refuses.
    static Ref<RenderTexture> Create(int width, int height, int depthBits = 0);

    /// One of the pool, of exactly that size, taken until `ReleaseTemporary`. A texture that has
    /// been released can be taken again by anyone; one that is not taken again within a few
    /// frames is freed.
    static Ref<RenderTexture> GetTemporary(int width, int height, int depthBits = 0,
                                           FilterMode filter = FilterMode::Bilinear);
    /// Gives a temporary back. Releasing it twice does nothing; throws for one that is no
    /// temporary.
    static void ReleaseTemporary(RenderTexture& texture);
    /// Frees the temporaries that have not been taken for a few frames. The frame loop calls it.
    static void FreeIdleTemporaries();
    /// Temporaries that exist, taken or not.
    static std::size_t TemporaryCount();

    int DepthBits() const { return depthBits; }

    /// Makes the texture `width` × `height`, dropping what was drawn. Not for temporaries.
    void Resize(int width, int height);

    /// The framebuffer that draws into it, made now if need be. Needs the context.
    std::uint32_t Framebuffer();

    Bitmap GetBitmap() const override;
    /// The same into an image that may already have the memory.
    void ReadInto(Bitmap& image) const;

    ~RenderTexture() override;

private:
    friend class Texture;
    RenderTexture(int width, int height, int depthBits);

    void Upload() override;
    bool KeepsPixels() const override { return false; }

    int depthBits = 0;
    bool temporary = false;
    bool taken = false;
    int releasedFrame = 0;
    std::uint32_t framebuffer = 0;
    std::uint32_t depthBuffer = 0;
    std::uint64_t framebufferGeneration = 0;
};

}  // namespace Engine
