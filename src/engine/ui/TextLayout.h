#pragma once
// Breaks styled runs into lines at spaces and newlines within a width, and measures them
// with the fonts that will draw them. Everything is in output pixels at the given scale.
#include <string>
#include <vector>

#include "engine/ui/RichText.h"

namespace engine {

struct TextLayoutSettings {
    std::string family = "DejaVuSans";
    float scale = 1.0f;      // pixels per canvas unit; run sizes are in canvas units
    float wrapWidth = 0.0f;  // pixels; 0 or less: no wrapping
    float maxHeight = 0.0f;  // pixels; lines that do not fit are dropped; 0 or less: all fit
    float lineSpacing = 1.0f;
    float alignX = 0.0f;  // 0 left, 0.5 centre, 1 right: lines inside the block
};

struct LaidOutPiece {
    std::string text;
    TextStyle style;  // size in pixels
    int x = 0;        // from the block's left
    int width = 0;
};

struct LaidOutLine {
    std::vector<LaidOutPiece> pieces;
    int y = 0;  // top, from the block's top
    int width = 0;
    int ascent = 0;
    int height = 0;
};

struct TextBlock {
    std::vector<LaidOutLine> lines;
    int width = 0;
    int height = 0;
};

class TextLayout {
  public:
    static TextBlock Lay(const std::vector<TextRun>& runs, const TextLayoutSettings& settings);
};

}  // namespace engine
