/*
 * Keeps one global canvas that Label and Button draw into as they are called, together with the
 * pointer presses that buttons test. BeginFrame has to run once per frame before those calls: it
 * empties both meshes and moves each press on by one step. Button then only reads the presses, so
 * its result depends on what BeginFrame last recorded.
 */
#include "engine/toolkit/immediate.h"

#include <algorithm>

#include "engine/base/global.h"
#include "engine/toolkit/layout_queue.h"
#include "engine/toolkit/text_layout.h"
#include "engine/toolkit/ui_input.h"

namespace Engine::Immediate {
namespace {

// `from` stays where the pointer went down and `to` follows it, which lets a button require both
// ends of a press to lie on it.
struct Press {
    int id = 0;
    Vector2 from, to;
    bool down = false;
    bool released = false;  ///< In this frame.
};

struct Canvas {
    Style style;
    UiMesh shapes, glyphs;
    std::vector<Press> presses;
    TextLayout layout;
    TextBlock block;
};

Canvas& Current() {
    return Global<Canvas>();
}

UiVertex Vertex(Vector2 at, Vector2 uv, Color color) {
    return {{at.x, at.y, 0}, uv, color};
}

void AddBox(UiMesh& mesh, Rect rect, Color color) {
    mesh.AddQuad(Vertex(rect.Min(), {}, color), Vertex({rect.x, rect.Max().y}, {}, color),
                 Vertex(rect.Max(), {}, color), Vertex({rect.Max().x, rect.y}, {}, color));
}

void AddText(Rect rect, std::string_view text, TextAnchor alignment) {
    Canvas& canvas = Current();
    Font& font = *Font::Default();
    const TextStyle style{canvas.style.fontSize, alignment, 1, true};
    canvas.layout.LayOut(font, RichText::Parse(text, false), style, canvas.style.text, rect,
                         canvas.block);
    const Ref<Pixels> atlas = font.Atlas();
    // Glyph rectangles are in atlas pixels and uvs are fractions: pixel 64 of an atlas 256 wide
    // becomes 0.25.
    const Vector2 scale{1.0f / float(atlas->Width()), 1.0f / float(atlas->Height())};
    for (const PlacedGlyph& glyph : canvas.block.glyphs) {
        const Rect q = glyph.quad;
        const Vector2 low = glyph.pixels.Min() * scale, high = glyph.pixels.Max() * scale;
        canvas.glyphs.AddQuad(Vertex(q.Min(), low, glyph.color),
                              Vertex({q.x, q.Max().y}, {low.x, high.y}, glyph.color),
                              Vertex(q.Max(), high, glyph.color),
                              Vertex({q.Max().x, q.y}, {high.x, low.y}, glyph.color));
    }
}

bool Inside(Rect rect, Vector2 point) {
    return point.x >= rect.x && point.x <= rect.Max().x && point.y >= rect.y &&
           point.y <= rect.Max().y;
}

}  // namespace

// The reference is to the live style, which BeginFrame doesn't reset. A change affects the calls
// made after it and lasts until it is changed back.
Style& CurrentStyle() {
    return Current().style;
}

void Label(Rect rect, std::string_view text) {
    // A debug view may be the only UI there is; its pointers are read with the frame's UI events.
    Ui::JoinFrame();
    AddText(rect, text, TextAnchor::UpperLeft);
}

bool Button(Rect rect, std::string_view text) {
    Ui::JoinFrame();
    bool held = false, clicked = false;
    for (const Press& press : Current().presses) {
        // A press that began elsewhere and slid onto the button neither holds nor clicks it.
        if (!Inside(rect, press.from)) continue;
        // Sliding off drops the pressed look, and sliding back before the release restores it.
        held = held || (press.down && Inside(rect, press.to));
        clicked = clicked || (press.released && Inside(rect, press.to));
    }
    AddBox(Current().shapes, rect, held ? Current().style.pressed : Current().style.button);
    AddText(rect, text, TextAnchor::MiddleCenter);
    return clicked;
}

// This is the live mesh, not a copy: later calls add to it and BeginFrame empties it.
const UiMesh& Shapes() {
    return Current().shapes;
}

const UiMesh& Glyphs() {
    return Current().glyphs;
}

Ref<Pixels> GlyphTexture() {
    return Font::Default()->Atlas();
}

void BeginFrame() {
    Canvas& canvas = Current();
    canvas.shapes.Clear();
    canvas.glyphs.Clear();
    // A released press has had its one frame, so a click is reported in a single frame only.
    std::erase_if(canvas.presses, [](const Press& press) { return press.released; });
    // Each remaining press is presumed released until its pointer is found below. A pointer that
    // has vanished from the list thus ends its press at its last known position.
    for (Press& press : canvas.presses) press.released = true;
    for (const UiInput::Pointer& pointer : UiInput::Current().Pointers()) {
        auto found = std::ranges::find(canvas.presses, pointer.id, &Press::id);
        if (found == canvas.presses.end()) {
            // A pointer that is merely hovering starts no press.
            if (!pointer.down) continue;
            canvas.presses.push_back({pointer.id, pointer.position, pointer.position, true});
            continue;
        }
        found->to = pointer.position;
        found->down = pointer.down;
        found->released = !pointer.down;
    }
}

}  // namespace Engine::Immediate
