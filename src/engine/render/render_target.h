#pragma once

#include "engine/base/maths.h"
#include "engine/render/bitmap.h"

namespace Engine {

class RenderTexture;

/// Where drawing goes: a render texture, or the screen, which is a render texture of the screen's
/// size that the window shows at the end of each frame. Main thread only; needs the context.
namespace RenderTarget {

/// Null means the screen. The viewport becomes the whole target.
void Set(RenderTexture* target);
/// Null while the screen is active.
RenderTexture* Active();

/// The screen's texture, made or resized now to the screen's size if need be.
RenderTexture& Screen();

/// Binds the active target again, for code that has bound another framebuffer.
void Rebind();

int ActiveWidth();
int ActiveHeight();

/// The pixels of `source` (in pixels of the active target) that lie inside the target; the image
/// is as large as what is left, and empty when nothing is.
Bitmap Read(Rect source);

}  // namespace RenderTarget
}  // namespace Engine
