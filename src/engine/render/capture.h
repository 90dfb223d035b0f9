#pragma once

#include "engine/render/texture.h"

/// Pictures of the screen. The picture of a frame is complete from its EndOfFrame phase on, and
/// stays until the next frame draws. Main thread only; each call makes the context if need be.
namespace Engine::ScreenCapture {

Bitmap Read();
Ref<Texture> AsTexture();

/// Writes the screen as a PNG now. Throws when the file cannot be written.
void Save(const std::string& path);
/// Writes it when this frame's picture is complete; a failure is logged.
void SaveAtEndOfFrame(std::string path);

namespace Detail {
/// What the EndOfFrame phase runs.
void SavePending();
}  // namespace Detail

}  // namespace Engine::ScreenCapture
