#pragma once
// Opened TTF fonts by family and pixel size. Families are files under the resource root's
// Fonts folder ("DejaVuSans" → Fonts/DejaVuSans.ttf, bold → Fonts/DejaVuSans-Bold.ttf, or
// the regular face emboldened when there is no bold file).
#include <string>

struct _TTF_Font;

namespace engine {

class FontCache {
  public:
    // nullptr and one log line when the family cannot be opened.
    static _TTF_Font* Get(const std::string& family, int pixelSize, bool bold);
};

}  // namespace engine
