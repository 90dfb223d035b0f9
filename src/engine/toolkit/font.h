#pragma once

#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/base/event.h"
#include "engine/toolkit/pixels.h"

namespace Engine {

/// One glyph of a shaped run: which glyph, for which character, and how far the pen moves.
struct ShapedGlyph {
    std::uint32_t glyph = 0;
    std::uint32_t cluster = 0;  ///< The index of the first character that it shows.
    Vector2 offset;
    float advance = 0;
};

/// A glyph in the atlas: where its pixels lie and where they go relative to the pen on the
/// baseline. Units are pixels at its size.
struct AtlasGlyph {
    Rect pixels;      ///< Within the atlas, from its lower left corner; empty for a blank glyph.
    Vector2 bearing;  ///< From the pen to the glyph's lower left corner.
};

/// A typeface from a font file (TrueType, OpenType or a collection), shaped by HarfBuzz and
/// rasterised by FreeType into one atlas for all its sizes.
///
/// The atlas is a one-channel `Pixels` that grows up to 4096 pixels square and is started afresh
/// when that is full; either way `onAtlasReset` tells those who hold places in it. Main thread
/// only.
class Font final : public Asset {
public:
    struct Metrics {
        float ascender = 0;   ///< Above the baseline.
        float descender = 0;  ///< Below it, as a negative number.
        float lineHeight = 0;
    };

    /// Throws when the bytes are no font.
    explicit Font(std::string bytes, int faceIndex = 0);
    ~Font() override;

    /// The font that texts use when they are given none: the system's Chinese font. Throws
    /// when it is not installed.
    static Ref<Font> Default();
    /// Throws when the file cannot be read or is no font.
    static Ref<Font> FromFile(const std::string& path);

    /// Sizes are whole pixels from 1 to 512.
    Metrics MetricsAt(int size);
    /// Shapes one run of text, replacing what `glyphs` held.
    void Shape(std::u32string_view text, int size, std::vector<ShapedGlyph>& glyphs);
    /// The glyph's place in the atlas, rasterising it on first use. May reset the atlas.
    AtlasGlyph Place(std::uint32_t glyph, int size);

    Ref<Pixels> Atlas() const { return atlas; }
    Event<> onAtlasReset;

private:
    struct Face;

    void SetSize(int size);
    bool Pack(int width, int height, Rect& place);
    void Grow();

    std::unique_ptr<Face> face;
    Ref<Pixels> atlas;
    std::unordered_map<std::uint64_t, AtlasGlyph> placed;
    int shelfX = 0, shelfY = 0, shelfHeight = 0;
};

}  // namespace Engine
