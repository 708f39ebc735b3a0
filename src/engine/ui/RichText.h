#pragma once
// Splits a text with inline tags into runs of one style. Known tags: <size=N>, <color=#RRGGBB>
// or <color=#RRGGBBAA>, <b>, and their closings; they nest. A tag that is not one of these,
// or a closing that does not match the innermost open tag, stays in the text as written;
// a tag left open runs to the end.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct TextStyle {
    int size = 0;
    Color color;
    bool bold = false;
    bool operator==(const TextStyle&) const = default;
};

struct TextRun {
    std::string text;
    TextStyle style;
};

class RichText {
  public:
    static std::vector<TextRun> Parse(std::string_view text, const TextStyle& base);
    // One run of the whole text, for texts with rich text switched off.
    static std::vector<TextRun> Plain(std::string_view text, const TextStyle& base);
};

}  // namespace engine
