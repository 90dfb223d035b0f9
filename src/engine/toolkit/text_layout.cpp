/*
 * Shapes text into glyphs, splits it into lines and places the glyphs in a rectangle. Both
 * measuring and laying out start with `Break`, which fills the member buffers that the rest of the
 * call reads: `shaped`, `advances`, `breaks` and `lines`. Each call overwrites them, so nothing in
 * them may be relied on after the next call. Lines are ranges of characters while glyphs name
 * their character by cluster, and that is how the two are matched when glyphs are placed.
 */
#include "engine/toolkit/text_layout.h"

#include <linebreak.h>

#include <mutex>

namespace Engine {
namespace {

bool IsSpace(char32_t c) {
    return c == U' ' || c == U'\t' || c == U'\u3000';
}

bool IsNewLine(char32_t c) {
    return c == U'\n' || c == U'\r';
}

}  // namespace

void TextLayout::Break(Font& font, const RichText& text, const TextStyle& style, float width) {
    static std::once_flag ready;
    std::call_once(ready, init_linebreak);
    const std::size_t count = text.text.size();
    font.Shape(text.text, style.fontSize, shaped);
    advances.assign(count, 0.0f);
    for (const ShapedGlyph& glyph : shaped) {
        // Glyphs of one cluster add up on its character, and a character that no glyph names keeps
        // 0, so a line's width is the plain sum over its characters.
        if (glyph.cluster < count) advances[glyph.cluster] += glyph.advance;
    }
    breaks.resize(count);
    if (count > 0) {
        // Fills one verdict per character on whether a line may end after it. New lines are
        // handled by the loop below, which looks for them itself.
        set_linebreaks_utf32(reinterpret_cast<const utf32_t*>(text.text.data()), count, "zh",
                             breaks.data());
    }

    lines.clear();
    Line line;
    std::size_t lastBreak = std::string::npos;  ///< The line may end after this character.
    float widthAtBreak = 0;
    // An infinite width, as `Text::PreferredWidth` passes, leaves new lines as the only breaks.
    const bool bounded = style.wrap && std::isfinite(width);
    for (std::size_t i = 0; i < count; ++i) {
        const char32_t c = text.text[i];
        if (IsNewLine(c)) {
            line.end = i;
            lines.push_back(line);
            // "\r\n" is one new line.
            if (c == U'\r' && i + 1 < count && text.text[i + 1] == U'\n') ++i;
            line = {i + 1, i + 1, 0};
            lastBreak = std::string::npos;
            continue;
        }
        const float next = line.width + advances[i];
        // A space never starts a new line; it may hang over the edge. Asking for `i > line.begin`
        // gives each line at least one character, so a width narrower than a glyph still moves
        // forward.
        if (bounded && next > width && i > line.begin && !IsSpace(c)) {
            const bool atBreak = lastBreak != std::string::npos;
            // Ends the line at the last allowed break, or right before this character if there was
            // none. With advances of 10 and a width of 50, "ab cdef" overflows at "e": the line
            // ends after the space with width 20, and the next starts at "c".
            line.end = atBreak ? lastBreak + 1 : i;
            line.width = atBreak ? widthAtBreak : line.width;
            lines.push_back(line);
            std::size_t start = line.end;
            while (start < count && IsSpace(text.text[start])) ++start;
            line = {start, start, 0};
            lastBreak = std::string::npos;
            // Characters between the break and this one move to the new line, so their widths are
            // added up again: 20 for "cd" in the example, before "e" adds its own 10.
            for (std::size_t j = start; j < i; ++j) {
                line.width += advances[j];
                if (breaks[j] == LINEBREAK_ALLOWBREAK) {
                    lastBreak = j;
                    widthAtBreak = line.width;
                }
            }
        }
        line.width += advances[i];
        if (breaks[i] == LINEBREAK_ALLOWBREAK) {
            lastBreak = i;
            // Spaces at the end of a line take no room.
            widthAtBreak = line.width;
            for (std::size_t j = i + 1; j > line.begin && IsSpace(text.text[j - 1]); --j) {
                widthAtBreak -= advances[j - 1];
            }
        }
    }
    // The last line has no new line to close it. Empty text still gives one line of width 0, and
    // "a\n" gives two, the second empty, so both count in the height.
    line.end = count;
    if (count == 0 || line.end > line.begin || !lines.empty()) lines.push_back(line);
}

Vector2 TextLayout::Measure(Font& font, const RichText& text, const TextStyle& style, float width) {
    Break(font, text, style, width);
    float widest = 0;
    for (const Line& line : lines) widest = std::max(widest, line.width);
    const float lineHeight = font.MetricsAt(style.fontSize).lineHeight * style.lineSpacing;
    return {widest, lineHeight * float(lines.size())};
}

void TextLayout::LayOut(Font& font, const RichText& text, const TextStyle& style, Color color,
                        Rect rect, TextBlock& out) {
    Break(font, text, style, rect.width);
    const Font::Metrics metrics = font.MetricsAt(style.fontSize);
    const float lineHeight = metrics.lineHeight * style.lineSpacing;
    out.glyphs.clear();
    out.lineStarts.clear();
    for (const Line& line : lines) out.lineStarts.push_back(line.begin);
    out.lines = static_cast<int>(lines.size());
    const float height = lineHeight * float(lines.size());
    float widest = 0;
    for (const Line& line : lines) widest = std::max(widest, line.width);
    out.size = {widest, height};

    const float alignX = AlignmentAlong(style.alignment, 0);
    const float alignY = AlignmentAlong(style.alignment, 1);
    // Y grows upwards. A block 40 high in a rectangle of 100 with `alignY` 0.5 starts 30 below the
    // top edge; one 140 high starts 20 above it, spilling evenly.
    const float top = rect.Max().y - (rect.height - height) * alignY;
    // Neither index goes back between lines: lines, glyphs and runs all advance through the text
    // together, in one pass.
    std::size_t run = 0;
    std::size_t glyph = 0;
    for (std::size_t number = 0; number < lines.size(); ++number) {
        const Line& line = lines[number];
        const float baseline = top - float(number) * lineHeight - metrics.ascender;
        float pen = rect.x + (rect.width - line.width) * alignX;
        // Glyphs come in the order of their characters, as left-to-right text has them.
        while (glyph < shaped.size() && shaped[glyph].cluster < line.begin) ++glyph;
        // Glyphs before the line's first character, such as spaces dropped at a wrap, were skipped
        // above and get no quad.
        for (; glyph < shaped.size() && shaped[glyph].cluster < line.end; ++glyph) {
            const ShapedGlyph& shape = shaped[glyph];
            while (run + 1 < text.runs.size() && text.runs[run].end <= shape.cluster) ++run;
            const RichText::Run* styled = run < text.runs.size() ? &text.runs[run] : nullptr;
            const AtlasGlyph placed = font.Place(shape.glyph, style.fontSize);
            // A glyph without pixels, as a space may be, adds no quad but still moves the pen
            // below.
            if (placed.pixels.width > 0) {
                const Vector2 low{pen + shape.offset.x + placed.bearing.x,
                                  baseline + shape.offset.y + placed.bearing.y};
                // A tag's colour replaces the text's, but the text's alpha still fades it.
                const Color tinted = styled && styled->color
                                         ? styled->color->WithAlpha(styled->color->a * color.a)
                                         : color;
                // Covers the full advance and line height rather than the ink, so that a link can
                // be hit between the strokes of its letters.
                const Rect cell{pen, baseline + metrics.descender, shape.advance,
                                metrics.ascender - metrics.descender};
                out.glyphs.push_back({{low.x, low.y, placed.pixels.width, placed.pixels.height},
                                      cell,
                                      placed.pixels,
                                      tinted,
                                      styled ? styled->link : -1});
            }
            pen += shape.advance;
        }
    }
}

}  // namespace Engine
