#pragma once

#include "engine/toolkit/graphic.h"
#include "engine/toolkit/text_layout.h"

namespace Engine {

/// A label: text in a font and size, broken into lines within its rectangle and aligned there.
/// With `richText` set, colour and link tags apply (see `RichText`). Code that changes a public
/// setting calls `SetDirty`; Lua and files do so themselves.
class Text : public Graphic, public LayoutSource {
public:
    int fontSize = 14;
    TextAnchor alignment = TextAnchor::UpperLeft;
    float lineSpacing = 1;
    bool richText = true;
    bool wrap = true;

    const std::string& GetText() const { return text; }
    void SetText(std::string value);
    /// The default font unless one is set.
    Ref<Font> GetFont() const;
    void SetFont(Ref<Font> value);

    /// The width of the longest line without wrapping, and the height of the text wrapped at the
    /// present width.
    float PreferredWidth() const;
    float PreferredHeight() const;
    LayoutSizes SizesAlong(int axis) const override;

    /// The id of the link under the screen point, if there is one.
    std::optional<std::string> LinkAt(Vector2 screen) const;
    /// The block as last laid out: lines, glyphs and size.
    const TextBlock& Block() const { return block; }

    Ref<Object> MainTexture() const override { return GetFont()->Atlas(); }

    /// Lays out and draws again, and tells the layouts that depend on its size.
    void SetDirty();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Fill(UiMesh& mesh) const override;

private:
    const RichText& Parsed() const;
    TextStyle Style() const;

    std::string text;
    Ref<Font> font;
    mutable std::optional<RichText> parsed;
    mutable TextLayout layout;
    mutable TextBlock block;
};

}  // namespace Engine
