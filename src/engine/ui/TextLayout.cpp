/*
 * Turns styled runs into positioned lines in three stages. Split cuts the runs into words, spaces
 * and newlines with pixel sizes; Lay measures them and decides where lines break; LineBuilder
 * collects the pieces and, in Finish, sets heights, drops what does not fit and aligns the lines.
 * Widths come from the same font cache throughout, and Finish must come last because it moves the
 * lines out of the builder.
 */
#include "engine/ui/TextLayout.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "engine/ui/FontCache.h"

namespace engine {

namespace {

enum class SegmentKind { Word, Space, Newline };

struct Segment {
    SegmentKind kind;
    std::string text;
    TextStyle style;  // size in pixels
};

int PixelSize(int size, float scale) {
    // Never below one pixel: size 1 at scale 0.3 rounds to 0 and becomes 1.
    return std::max(1, static_cast<int>(std::lround(static_cast<float>(size) * scale)));
}

TTF_Font* FontFor(const TextStyle& style, const TextLayoutSettings& settings) {
    return FontCache::Get(settings.family, style.size, style.bold);
}

int Measure(const std::string& text, const TextStyle& style, const TextLayoutSettings& settings) {
    TTF_Font* font = FontFor(style, settings);
    int w = 0, h = 0;
    // A missing font, an empty string or a failed measurement counts as zero width, so layout
    // carries on without it.
    if (!font || text.empty() || TTF_SizeUTF8(font, text.c_str(), &w, &h) != 0) return 0;
    return w;
}

std::vector<Segment> Split(const std::vector<TextRun>& runs, float scale) {
    std::vector<Segment> segments;
    for (const TextRun& run : runs) {
        TextStyle style = run.style;
        style.size = PixelSize(style.size, scale);
        // Going byte by byte is fine for UTF-8, since the bytes for space and newline never occur
        // inside a multi-byte character.
        for (char c : run.text) {
            const SegmentKind kind = c == '\n'  ? SegmentKind::Newline
                                     : c == ' ' ? SegmentKind::Space
                                                : SegmentKind::Word;
            // Neighbouring characters of one kind and style join even across runs. Newlines never
            // join, so two in a row give two breaks and a blank line between them.
            if (kind != SegmentKind::Newline && !segments.empty() && segments.back().kind == kind &&
                segments.back().style == style)
                segments.back().text += c;
            else
                segments.push_back(
                    {kind, kind == SegmentKind::Newline ? std::string() : std::string(1, c), style});
        }
    }
    return segments;
}

// Collects pieces into the last line of a list. Current creates the first line on demand, so the
// other methods can count on having one.
class LineBuilder {
  public:
    LineBuilder(const TextLayoutSettings& settings, const TextStyle& baseStyle)
        : settings_(settings), baseStyle_(baseStyle) {}

    void Add(const Segment& segment, int width) {
        LaidOutLine& line = Current();
        // Text in the same style extends the last piece, so words and the spaces between them are
        // later drawn as one string. A new piece starts at the line's width so far.
        if (!line.pieces.empty() && line.pieces.back().style == segment.style) {
            line.pieces.back().text += segment.text;
            line.pieces.back().width += width;
        } else {
            line.pieces.push_back({segment.text, segment.style, line.width, width});
        }
        line.width += width;
    }
    int width() { return Current().width; }
    bool empty() { return Current().pieces.empty(); }
    void Break() {
        // Makes sure the line being ended exists: without this, text that starts with a newline
        // would lose its blank first line.
        Current();
        lines_.emplace_back();
    }
    void TrimTrailingSpaces() {
        LaidOutLine& line = Current();
        while (!line.pieces.empty()) {
            LaidOutPiece& last = line.pieces.back();
            const std::size_t keep = last.text.find_last_not_of(' ');
            // A piece made only of spaces goes entirely, and the loop then looks at the piece
            // before it, which may end in spaces of another style.
            if (keep == std::string::npos) {
                line.width -= last.width;
                line.pieces.pop_back();
                continue;
            }
            if (keep + 1 < last.text.size()) {
                last.text.resize(keep + 1);
                // The piece's width is a sum over merged segments, so the shortened text is
                // measured afresh and the line shrinks by the difference.
                const int trimmed = Measure(last.text, last.style, settings_);
                line.width -= last.width - trimmed;
                last.width = trimmed;
            }
            break;
        }
    }

    TextBlock Finish() {
        Current();
        TextBlock block;
        int y = 0;
        for (LaidOutLine& line : lines_) {
            int ascent = 0, skip = 0;
            // The tallest style on a line decides its ascent and line skip, so mixed sizes can
            // share a baseline.
            const auto take = [&](const TextStyle& style) {
                if (TTF_Font* font = FontFor(style, settings_)) {
                    ascent = std::max(ascent, TTF_FontAscent(font));
                    skip = std::max(skip, TTF_FontLineSkip(font));
                }
            };
            // A blank line has no piece to take a height from and uses the base style instead.
            if (line.pieces.empty()) take(baseStyle_);
            for (const LaidOutPiece& piece : line.pieces)
                take(piece.style);
            line.ascent = ascent;
            line.height = static_cast<int>(std::lround(static_cast<float>(skip) * settings_.lineSpacing));
            if (settings_.maxHeight > 0.0f &&
                static_cast<float>(y + line.height) > settings_.maxHeight + 0.5f)
                break;
            line.y = y;
            y += line.height;
            block.width = std::max(block.width, line.width);
            block.lines.push_back(std::move(line));
        }
        block.height = y;
        for (LaidOutLine& line : block.lines) {
            // Needs the final block width, hence the second pass: a 60 wide line in a 100 wide
            // block moves by 20 when centred.
            const int shift = static_cast<int>(
                std::lround(static_cast<float>(block.width - line.width) * settings_.alignX));
            for (LaidOutPiece& piece : line.pieces)
                piece.x += shift;
        }
        return block;
    }

  private:
    LaidOutLine& Current() {
        if (lines_.empty()) lines_.emplace_back();
        return lines_.back();
    }

    // Held by reference, so the settings must outlive the builder; in Lay both last for the one
    // call.
    const TextLayoutSettings& settings_;
    TextStyle baseStyle_;
    std::vector<LaidOutLine> lines_;
};

}  // namespace

TextBlock TextLayout::Lay(const std::vector<TextRun>& runs, const TextLayoutSettings& settings) {
    const std::vector<Segment> segments = Split(runs, settings.scale);
    // The first run's unscaled style sets the height of blank lines; with no runs the default
    // style does.
    TextStyle base = runs.empty() ? TextStyle{} : runs.front().style;
    base.size = PixelSize(std::max(1, base.size), settings.scale);
    LineBuilder lines(settings, base);
    const bool wraps = settings.wrapWidth > 0.0f;
    std::size_t i = 0;
    while (i < segments.size()) {
        const Segment& segment = segments[i];
        if (segment.kind == SegmentKind::Newline) {
            lines.Break();
            ++i;
            continue;
        }
        if (segment.kind == SegmentKind::Space) {
            // Spaces are added without a width check and may hang over the edge; if the next word
            // wraps, they are trimmed first.
            lines.Add(segment, Measure(segment.text, segment.style, settings));
            ++i;
            continue;
        }
        // A word may change style midway ("12/30" with the 12 coloured): it moves as a whole.
        std::size_t end = i;
        int wordWidth = 0;
        std::vector<int> widths;
        while (end < segments.size() && segments[end].kind == SegmentKind::Word) {
            widths.push_back(Measure(segments[end].text, segments[end].style, settings));
            wordWidth += widths.back();
            ++end;
        }
        // At a wrap width of 100, a line of 70 plus a word of 40 breaks, as 110 exceeds 100.5. On
        // an empty line a word is placed whatever its width, so an overlong word overflows instead
        // of leaving a blank line before it.
        if (wraps && !lines.empty() &&
            static_cast<float>(lines.width() + wordWidth) > settings.wrapWidth + 0.5f) {
            lines.TrimTrailingSpaces();
            lines.Break();
        }
        for (std::size_t k = i; k < end; ++k)
            lines.Add(segments[k], widths[k - i]);
        i = end;
    }
    return lines.Finish();
}

}  // namespace engine
