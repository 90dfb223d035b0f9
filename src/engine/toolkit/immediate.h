#pragma once

#include <string_view>

#include "engine/toolkit/graphic.h"
#include "engine/toolkit/pixels.h"

/// Labels and buttons drawn by calls made anew each frame, for debug views: no objects, no
/// layout. Rectangles are in screen pixels from the lower left corner. What a frame's calls make
/// stays until the UI events of the next frame, when it starts empty. Main thread only.
namespace Engine::Immediate {

struct Style {
    int fontSize = 16;
    Color text = Color::White();
    Color button{0.2f, 0.2f, 0.24f, 0.85f};
    Color pressed{0.35f, 0.35f, 0.42f, 0.95f};
};

Style& CurrentStyle();

/// Text wrapped within `rect`, from its upper left corner.
void Label(Rect rect, std::string_view text);
/// A box with its text centred. True in the frame in which a pointer that went down on it is
/// released on it.
bool Button(Rect rect, std::string_view text);

/// Plain coloured triangles, drawn first.
const UiMesh& Shapes();
/// Glyphs over `GlyphTexture`, drawn over the shapes.
const UiMesh& Glyphs();
Ref<Pixels> GlyphTexture();

/// Starts a frame's geometry and reads the pointers. For the frame loop.
void BeginFrame();

}  // namespace Engine::Immediate
