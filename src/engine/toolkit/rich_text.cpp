/*
 * Splits tagged source into plain characters, style runs and link ids in one pass from left to
 * right. The parser cuts the source at accepted tags and hands the pieces to a reader, which holds
 * one stack of open colours and one of open links. The tops of both stacks style the text appended
 * next, so a piece must be appended before the tag after it is applied.
 */
#include "engine/toolkit/rich_text.h"

#include "engine/base/convert.h"
#include "engine/base/text.h"

namespace Engine {
namespace {

/// Tags longer than this are text.
constexpr std::size_t longestTag = 256;

struct Reader {
    RichText& out;
    std::vector<Color> colors;
    std::vector<int> links;

    void Append(std::u32string_view characters) {
        if (characters.empty()) return;
        const std::optional<Color> color =
            colors.empty() ? std::nullopt : std::optional<Color>(colors.back());
        const int link = links.empty() ? -1 : links.back();
        const std::size_t begin = out.text.size();
        out.text += characters;
        RichText::Run* last = out.runs.empty() ? nullptr : &out.runs.back();
        // Text that continues the style before it extends the last run: `a<link=x></link>b` gives
        // one run from 0 to 2.
        if (last && last->end == begin && last->color == color && last->link == link) {
            last->end = out.text.size();
        } else {
            out.runs.push_back({begin, out.text.size(), color, link});
        }
    }

    /// Whether a tag, without its brackets, is one of ours that can apply here.
    bool Accepts(std::string_view tag) const {
        // A closing tag with nothing open is refused and stays as text, which also keeps `Apply`
        // from popping an empty stack.
        if (tag == "/color") return !colors.empty();
        if (tag == "/link") return !links.empty();
        if (tag.starts_with("color=")) return ParseColor(Unquoted(tag.substr(6))).has_value();
        return tag.starts_with("link=");
    }

    void Apply(std::string_view tag) {
        if (tag == "/color") {
            colors.pop_back();
        } else if (tag == "/link") {
            links.pop_back();
        } else if (tag.starts_with("color=")) {
            colors.push_back(*ParseColor(Unquoted(tag.substr(6))));
        } else {
            out.links.emplace_back(Unquoted(tag.substr(5)));
            links.push_back(static_cast<int>(out.links.size() - 1));
        }
    }

    static std::string_view Unquoted(std::string_view value) {
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"') {
            return value.substr(1, value.size() - 2);
        }
        return value;
    }
};

}  // namespace

RichText RichText::Parse(std::string_view source, bool tags) {
    RichText out;
    Reader reader{out, {}, {}};
    if (!tags) {
        reader.Append(ToUtf32(source));
        return out;
    }
    std::size_t plain = 0;
    for (std::size_t at = 0;;) {
        const std::size_t open = source.find('<', at);
        if (open == std::string_view::npos) break;
        const std::size_t close = source.find('>', open + 1);
        if (close == std::string_view::npos) break;
        const std::string_view tag = source.substr(open + 1, close - open - 1);
        // A stray bracket must not swallow a real tag: in `1 < 2 <link=x>` the first candidate
        // contains `<`, so the search resumes just after the first bracket.
        if (tag.size() <= longestTag && tag.find('<') == std::string_view::npos &&
            reader.Accepts(tag)) {
            // The text before the tag keeps the style before it.
            reader.Append(ToUtf32(source.substr(plain, open - plain)));
            reader.Apply(tag);
            plain = at = close + 1;
        } else {
            // `plain` stays where it was, so the refused tag goes out with the text around it.
            at = open + 1;
        }
    }
    reader.Append(ToUtf32(source.substr(plain)));
    return out;
}

}  // namespace Engine
