/*
 * Turns a string and a font into quads, and answers for the label's size and links. A change drops
 * the parsed text and marks the mesh; the next measuring or filling parses again. Filling also
 * leaves the placed glyphs in `block`, which the link lookup searches, so a link is found only
 * after the text has been laid out.
 */
#include "engine/toolkit/text.h"

namespace Engine {

void Text::SetText(std::string value) {
    if (value == text) return;
    text = std::move(value);
    SetDirty();
}

Ref<Font> Text::GetFont() const {
    return font ? font : Font::Default();
}

void Text::SetFont(Ref<Font> value) {
    if (font == value) return;
    if (font) font->onAtlasReset.RemoveOwned(*this);
    font = std::move(value);
    // Enabling again subscribes to the new font; a disabled text does so when it is next enabled.
    if (IsActiveAndEnabled()) OnEnable();
    SetDirty();
}

void Text::SetDirty() {
    parsed.reset();
    SetMeshDirty();
    if (IsActiveAndEnabled()) NoteSizesChanged(Owner());
}

void Text::OnEnable() {
    Graphic::OnEnable();
    const Ref<Font> used = GetFont();
    // Removing first leaves one subscription however often this runs, since `SetFont` calls it on
    // a text that is already enabled.
    used->onAtlasReset.RemoveOwned(*this);
    // After a reset the quads' texture coordinates no longer fit the atlas, so they are made
    // again; the parsed text stays good.
    used->onAtlasReset.Add(*this, [this] { SetMeshDirty(); });
}

void Text::OnDisable() {
    Graphic::OnDisable();
    GetFont()->onAtlasReset.RemoveOwned(*this);
}

const RichText& Text::Parsed() const {
    if (!parsed) parsed = RichText::Parse(text, richText);
    return *parsed;
}

TextStyle Text::Style() const {
    // A size of 0 is laid out as 1 and one of 600 as 512; the public field keeps what was set.
    return {Clamp(fontSize, 1, 512), alignment, lineSpacing, wrap};
}

float Text::PreferredWidth() const {
    return layout.Measure(*GetFont(), Parsed(), Style(), INFINITY).x;
}

float Text::PreferredHeight() const {
    return layout.Measure(*GetFont(), Parsed(), Style(), Layout().Size().x).y;
}

LayoutSizes Text::SizesAlong(int axis) const {
    const float preferred = axis == 0 ? PreferredWidth() : PreferredHeight();
    return {0, preferred, 0};
}

void Text::Fill(UiMesh& out) const {
    Font& used = *GetFont();
    layout.LayOut(used, Parsed(), Style(), GetColor(), Layout().GetRect(), block);
    // Placing glyphs may have grown the atlas, so its size is read after.
    const Ref<Pixels> atlas = used.Atlas();
    const Vector2 scale{1.0f / float(atlas->Width()), 1.0f / float(atlas->Height())};
    for (const PlacedGlyph& glyph : block.glyphs) {
        const Rect q = glyph.quad;
        // Atlas pixels become fractions of its size: pixel 128 of a 512 wide atlas is 0.25.
        const Vector2 low = glyph.pixels.Min() * scale, high = glyph.pixels.Max() * scale;
        out.AddQuad(Corner(q.Min(), low, glyph.color),
                    Corner({q.x, q.Max().y}, {low.x, high.y}, glyph.color),
                    Corner(q.Max(), high, glyph.color),
                    Corner({q.Max().x, q.y}, {high.x, low.y}, glyph.color));
    }
}

std::optional<std::string> Text::LinkAt(Vector2 screen) const {
    const std::optional<Vector2> local = Layout().ScreenToLocal(screen);
    if (!local || !parsed) return std::nullopt;
    for (const PlacedGlyph& glyph : block.glyphs) {
        // No link is -1. The upper bound matters because the text may have been parsed again since
        // the block was laid out.
        if (glyph.link < 0 || glyph.link >= int(parsed->links.size())) continue;
        const Rect q = glyph.cell;
        if (local->x >= q.x && local->x <= q.Max().x && local->y >= q.y && local->y <= q.Max().y) {
            return parsed->links[std::size_t(glyph.link)];
        }
    }
    return std::nullopt;
}

}  // namespace Engine
