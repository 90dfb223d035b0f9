#pragma once

#include <cstdint>

/// The GL device: one OpenGL ES 3.0 context for the process, made on first use (it takes about
/// 0.2 s) and ended at shutdown. It draws without a window, through the driver's offscreen path.
/// Main thread only.
namespace Engine::Graphics {

/// Makes the context current, first making it if need be. Throws when the driver has none.
void EnsureContext();
bool HasContext();
/// Makes the context if it can. The first failure is logged and later calls say no at once, so a
/// machine without a driver logs one error and not one each frame.
bool TryContext();

/// Changes each time a context is made, so that GL names of an ended one are never freed twice.
std::uint64_t ContextGeneration();

/// Draw calls since the process started: what the batching is measured by.
std::uint64_t DrawCalls();
void CountDrawCall();

/// The largest side of a texture that images and render textures may have.
inline constexpr int maxTextureSize = 8192;

}  // namespace Engine::Graphics
