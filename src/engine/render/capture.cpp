/*
 * Reads the screen into a bitmap, which becomes a texture, a PNG written at once, or one written
 * later from a queue of paths.
 */
#include "engine/render/capture.h"

#include "engine/base/error.h"
#include "engine/base/files.h"
#include "engine/base/global.h"
#include "engine/render/context.h"
#include "engine/render/render_target.h"
#include "engine/render/render_texture.h"

namespace Engine::ScreenCapture {
namespace {

std::vector<std::string>& Pending() {
    struct Queue {
        std::vector<std::string> paths;
    };
    return Global<Queue>().paths;
}

}  // namespace

Bitmap Read() {
    Graphics::EnsureContext();
    return RenderTarget::Screen().GetBitmap();
}

Ref<Texture> AsTexture() {
    Ref<Texture> texture = Texture::FromBitmap(Read());
    texture->name = "Screenshot";
    return texture;
}

void Save(const std::string& path) {
    Files::Write(path, EncodePng(Read()));
}

void SaveAtEndOfFrame(std::string path) {
    Pending().push_back(std::move(path));
}

namespace Detail {

void SavePending() {
    std::vector<std::string> paths;
    // Empties the queue before writing, so a path added meanwhile waits for the next call. Each
    // save has its own `Guard`, to keep a failure from stopping the rest.
    paths.swap(Pending());
    for (const std::string& path : paths) Guard([&] { Save(path); });
}

}  // namespace Detail
}  // namespace Engine::ScreenCapture
