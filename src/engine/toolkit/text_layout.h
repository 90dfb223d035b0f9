#pragma once

#include "engine/toolkit/font.h"
#include "engine/toolkit/layout_source.h"
#include "engine/toolkit/rich_text.h"

namespace Engine {

struct TextStyle {
    int fontSize = 14;
    TextAnchor alignment = TextAnchor::UpperLeft;
    float lineSpacing = 1;  ///< A multiple of the font's line height.
    bool wrap = true;       ///< Whether lines break at the width; new lines always break.
};

/// A glyph placed in the text's rectangle.
struct PlacedGlyph {
    Rect quad;    ///< Units, in the text's own space.
    Rect cell;    ///< The room it takes in its line: its advance by the line's height.
    Rect pixels;  ///< In the font's atlas.
    Color color;
    int link = -1;
};

/// Text laid out in lines: glyphs in reading order, and the size of the lines' block.
struct TextBlock {
    std::vector<PlacedGlyph> glyphs;
    Vector2 size;
    int lines = 0;
    std::vector<std::size_t> lineStarts;  ///< The first character of each line.
};

/// Breaks and places text: lines break where the Unicode rules allow, with Chinese rules for
/// punctuation, and where no break is allowed within the width, between characters. Reuses its
/// buffers, so that one instance laying out the same text again takes no memory.
class TextLayout {
public:
    /// Lays out `text` in `rect`, aligned within it; `color` is for what no tag colours.
    void LayOut(Font& font, const RichText& text, const TextStyle& style, Color color, Rect rect,
                TextBlock& out);
    /// The size of the block at a width; unbounded for the widest it would be without wrapping.
    Vector2 Measure(Font& font, const RichText& text, const TextStyle& style, float width);

private:
    struct Line {
        std::size_t begin = 0, end = 0;  ///< Characters.
        float width = 0;
    };

    void Break(Font& font, const RichText& text, const TextStyle& style, float width);

    std::vector<ShapedGlyph> shaped;
    std::vector<float> advances;  ///< Per character.
    std::vector<char> breaks;
    std::vector<Line> lines;
};

}  // namespace Engine
