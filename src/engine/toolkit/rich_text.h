#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/maths.h"

namespace Engine {

/// Text with its tags taken out: `<color=#RRGGBB>` or `<color=#RRGGBBAA>` … `</color>`, and
/// `<link=id>` … `</link>`; they nest. A tag that is not one of these, or is not closed properly,
/// stays as text.
struct RichText {
    struct Run {
        std::size_t begin = 0, end = 0;  ///< Characters of `text`.
        std::optional<Color> color;      ///< None keeps the text's own colour.
        int link = -1;                   ///< Into `links`.
    };

    std::u32string text;
    std::vector<Run> runs;  ///< In order; they cover `text`.
    std::vector<std::string> links;

    /// `tags` off reads every character as it is.
    static RichText Parse(std::string_view source, bool tags = true);
};

}  // namespace Engine
