#pragma once

#include "engine/render/sprite.h"

/// The pictures of the built-in start scene, drawn in code so that it needs no files: white
/// shapes that the images tint. Made on first use and kept. Main thread only.
namespace App::StartArt {

/// A rounded rectangle with a 24-pixel corner radius, sliced at its corners.
Engine::Ref<Engine::Sprite> Rounded();
/// The start screen's sky: deep blue at the top, near black at the bottom, to be stretched.
Engine::Ref<Engine::Sprite> Backdrop();
/// A soft round light that fades to nothing at its edge.
Engine::Ref<Engine::Sprite> Glow();

}  // namespace App::StartArt
