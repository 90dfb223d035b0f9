#pragma once

#include <vector>

#include "engine/base/maths.h"
#include "engine/render/texture.h"
#include "support/goals.h"

/// The floor of the drawing benchmarks: quads sent by hand through GL. Needs `DeclareRenderTypes`.
namespace Bench {

/// The size of the benchmarks' screen.
inline constexpr int screenWidth = 1920, screenHeight = 1080;

/// Where quad `i` stands in frame `frame`, from the screen's centre: each drifts on its own line.
Engine::Vector2 QuadPlace(int i, int frame);

/// The quads' 64 × 64 picture: red across, green up, half blue.
Engine::Ref<Engine::Texture> QuadPicture();

/// Frames of textured quads with the sides (in pixels) that `sides()` gives, each placed by
/// `QuadPlace` anew each frame and blended into a 1920 × 1080 target: one buffer, one program, one
/// draw. Throws when almost nothing was drawn.
Run BareQuads(std::vector<float> (*sides)());

}  // namespace Bench
