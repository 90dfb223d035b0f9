/*
 * Manages textures that can be drawn into, and a pool of temporary ones. The constructor only
 * checks and records sizes; Framebuffer makes the framebuffer and depth buffer at first need, and
 * again after a new upload or context. Temporaries stay in the pool while a `taken` flag passes
 * them between users, and FreeIdleTemporaries drops those left unused. Framebuffer and ReadInto
 * bind the active target again after their own work, so that drawing goes on where it was.
 */
#include "engine/render/render_texture.h"

#include <vector>

#include "engine/base/error.h"
#include "engine/base/global.h"
#include "engine/render/gl.h"
#include "engine/render/render_target.h"
#include "engine/scene/time.h"

namespace Engine {
namespace {

/// Frames that a released temporary waits to be taken again before it is freed.
constexpr int idleFrames = 3;

// Holds the taken temporaries as well as the free ones; `taken` tells them apart.
std::vector<Ref<RenderTexture>>& Pool() {
    struct Temporaries {
        std::vector<Ref<RenderTexture>> textures;
    };
    return Global<Temporaries>().textures;
}

}  // namespace

RenderTexture::RenderTexture(int width, int height, int depthBits) : depthBits(depthBits) {
    if (!Bitmap::IsValidSize(width, height)) {
        throw Error("a render texture of {} × {} pixels: each side must be from 1 to {}", width,
                    height, Graphics::maxTextureSize);
    }
    if (depthBits != 0 && depthBits != 16 && depthBits != 24) {
        throw Error("a render texture with {} bits of depth: 0, 16 or 24", depthBits);
    }
    image.width = width;
    image.height = height;
}

RenderTexture::~RenderTexture() {
    // Names from an earlier context are left alone, as the same numbers may belong to other
    // objects now.
    if (framebufferGeneration != Graphics::ContextGeneration()) return;
    if (framebuffer) glDeleteFramebuffers(1, &framebuffer);
    if (depthBuffer) glDeleteRenderbuffers(1, &depthBuffer);
}

Ref<RenderTexture> RenderTexture::Create(int width, int height, int depthBits) {
    return new RenderTexture(width, height, depthBits);
}

Ref<RenderTexture> RenderTexture::GetTemporary(int width, int height, int depthBits,
                                               FilterMode filter) {
    for (const Ref<RenderTexture>& each : Pool()) {
        // Size, depth and filter must all match, since reuse changes none of them. The pixels are
        // not cleared either, so a caller must expect those of the last use.
        if (!each->taken && each->Width() == width && each->Height() == height &&
            each->depthBits == depthBits && each->filterMode == filter) {
            each->taken = true;
            return each;
        }
    }
    Ref<RenderTexture> made = new RenderTexture(width, height, depthBits);
    made->name = "Temporary";
    made->filterMode = filter;
    made->temporary = made->taken = true;
    Pool().push_back(made);
    return made;
}

void RenderTexture::ReleaseTemporary(RenderTexture& texture) {
    if (!texture.temporary) throw Error("{} is no temporary render texture", texture.ToString());
    // A second release returns before the stamp, so it does not prolong the wait.
    if (!texture.taken) return;
    texture.taken = false;
    texture.releasedFrame = Time::FrameCount();
}

void RenderTexture::FreeIdleTemporaries() {
    std::erase_if(Pool(), [](const Ref<RenderTexture>& each) {
        // Released in frame 10, a texture stays through frame 13 (13 - 10 = 3) and is dropped in
        // frame 14.
        return !each || (!each->taken && Time::FrameCount() - each->releasedFrame > idleFrames);
    });
}

std::size_t RenderTexture::TemporaryCount() {
    return Pool().size();
}

void RenderTexture::Resize(int width, int height) {
    // The pool finds temporaries by size, so theirs stays fixed.
    if (temporary) throw Error("a temporary render texture cannot change its size");
    if (!Bitmap::IsValidSize(width, height)) {
        throw Error("a render texture of {} × {} pixels", width, height);
    }
    if (width == image.width && height == image.height) return;
    image.width = width;
    image.height = height;
    dirty = true;
}

void RenderTexture::Upload() {
    // Null data reserves storage with undefined contents.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width, image.height, 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, nullptr);
    // The depth buffer has the old size, so it goes with the framebuffer; Framebuffer builds both
    // anew.
    if (framebuffer && framebufferGeneration == Graphics::ContextGeneration()) {
        glDeleteFramebuffers(1, &framebuffer);
        if (depthBuffer) glDeleteRenderbuffers(1, &depthBuffer);
    }
    framebuffer = depthBuffer = 0;
}

std::uint32_t RenderTexture::Framebuffer() {
    // Prepare comes first because an upload zeroes `framebuffer`, which the next line tests.
    const GLuint texture = Prepare();
    if (framebuffer && framebufferGeneration == Graphics::ContextGeneration()) return framebuffer;
    glGenFramebuffers(1, &framebuffer);
    // Set before Rebind below: if this texture is the active target, Rebind calls Framebuffer
    // again, and that call must return at the test above.
    framebufferGeneration = Graphics::ContextGeneration();
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    if (depthBits) {
        glGenRenderbuffers(1, &depthBuffer);
        glBindRenderbuffer(GL_RENDERBUFFER, depthBuffer);
        glRenderbufferStorage(GL_RENDERBUFFER,
                              depthBits == 16 ? GL_DEPTH_COMPONENT16 : GL_DEPTH_COMPONENT24,
                              image.width, image.height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER,
                                  depthBuffer);
    }
    const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    // After the status check, which asks about the bound framebuffer, and before the throw, so
    // that a failure too leaves the active target bound.
    RenderTarget::Rebind();
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        throw Error("the framebuffer of {} is incomplete ({:#x})", ToString(), status);
    }
    return framebuffer;
}

Bitmap RenderTexture::GetBitmap() const {
    Bitmap read;
    ReadInto(read);
    return read;
}

void RenderTexture::ReadInto(Bitmap& read) const {
    // Reading changes no pixels, but Framebuffer may have to make GL objects.
    auto& self = const_cast<RenderTexture&>(*this);
    read.width = Width();
    read.height = Height();
    read.pixels.resize(std::size_t(Width()) * Height() * 4);
    // Framebuffer may return with the active target bound, so its result is bound here.
    glBindFramebuffer(GL_FRAMEBUFFER, self.Framebuffer());
    glReadPixels(0, 0, Width(), Height(), GL_RGBA, GL_UNSIGNED_BYTE, read.pixels.data());
    RenderTarget::Rebind();
}

}  // namespace Engine
