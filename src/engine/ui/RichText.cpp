/*
 * Scans the text once from left to right, keeping the current style and a stack of the open tags.
 * Text before each '<' is emitted in the current style, then ReadTag judges what lies between the
 * brackets, and Parse either changes the style or emits the tag as text. Append joins neighbouring
 * pieces of equal style into one run.
 */
#include "engine/ui/RichText.h"

#include <cctype>
#include <charconv>
#include <optional>

namespace engine {

namespace {

enum class TagKind { Size, Color, Bold };

struct Tag {
    TagKind kind;
    bool closing = false;
    TextStyle opened;  // the style inside an opening tag
};

bool IsHex(std::string_view s) {
    for (char c : s)
        if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
    return true;
}

// Takes the text between the brackets and the style around it. An opening tag changes one property
// of that style and keeps the rest; nullopt means the text is not a tag.
std::optional<Tag> ReadTag(std::string_view body, const TextStyle& current) {
    if (body == "/size") return Tag{TagKind::Size, true, {}};
    if (body == "/color") return Tag{TagKind::Color, true, {}};
    if (body == "/b") return Tag{TagKind::Bold, true, {}};
    TextStyle style = current;
    if (body == "b") {
        style.bold = true;
        return Tag{TagKind::Bold, false, style};
    }
    if (body.starts_with("size=")) {
        const std::string_view number = body.substr(5);
        int size = 0;
        const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), size);
        // The number must fill the whole rest of the tag, so "size=12px" is refused, as are zero,
        // negative and overflowing sizes.
        if (error != std::errc() || end != number.data() + number.size() || size <= 0) return std::nullopt;
        style.size = size;
        return Tag{TagKind::Size, false, style};
    }
    if (body.starts_with("color=#")) {
        const std::string_view hex = body.substr(7);
        if ((hex.size() != 6 && hex.size() != 8) || !IsHex(hex)) return std::nullopt;
        // Starts one character earlier than hex, so the '#' is passed along.
        style.color = Color::FromHex(std::string(body.substr(6)).c_str());
        return Tag{TagKind::Color, false, style};
    }
    return std::nullopt;
}

void Append(std::vector<TextRun>& runs, std::string_view text, const TextStyle& style) {
    if (text.empty()) return;
    if (!runs.empty() && runs.back().style == style)
        runs.back().text += text;
    else
        runs.push_back({std::string(text), style});
}

}  // namespace

std::vector<TextRun> RichText::Parse(std::string_view text, const TextStyle& base) {
    struct Open {
        TagKind kind;
        TextStyle outer;
    };
    std::vector<TextRun> runs;
    std::vector<Open> open;
    TextStyle style = base;
    std::size_t i = 0;
    while (i < text.size()) {
        const std::size_t lt = text.find('<', i);
        if (lt == std::string_view::npos) {
            Append(runs, text.substr(i), style);
            break;
        }
        Append(runs, text.substr(i, lt - i), style);
        const std::size_t gt = text.find('>', lt + 1);
        const std::size_t nextLt = text.find('<', lt + 1);
        // Another '<' before the next '>' means this one opens nothing. In "a < b <b>c</b>" the
        // first is kept as text and the scan resumes right after it, so the real tag is still
        // found.
        if (gt == std::string_view::npos || nextLt < gt) {
            Append(runs, text.substr(lt, 1), style);
            i = lt + 1;
            continue;
        }
        const std::optional<Tag> tag = ReadTag(text.substr(lt + 1, gt - lt - 1), style);
        const bool closesInnermost = tag && tag->closing && !open.empty() && open.back().kind == tag->kind;
        if (tag && !tag->closing) {
            // Stores the style from before the tag, so closing it brings back the outer size,
            // colour and weight together.
            open.push_back({tag->kind, style});
            style = tag->opened;
        } else if (closesInnermost) {
            style = open.back().outer;
            open.pop_back();
        } else {
            Append(runs, text.substr(lt, gt - lt + 1), style);
        }
        i = gt + 1;
    }
    return runs;
}

std::vector<TextRun> RichText::Plain(std::string_view text, const TextStyle& base) {
    std::vector<TextRun> runs;
    Append(runs, text, base);
    return runs;
}

}  // namespace engine
