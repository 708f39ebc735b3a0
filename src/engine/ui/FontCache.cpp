/*
 * Opens each combination of family, pixel size and bold flag once and hands out the same font
 * afterwards. Get looks in the shared map and falls back to Open, which also starts SDL_ttf on
 * first need. The cache owns the fonts, so callers must not close them.
 */
#include "engine/ui/FontCache.h"

#include <SDL_ttf.h>

#include <filesystem>
#include <map>
#include <set>
#include <tuple>

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

using Key = std::tuple<std::string, int, bool>;

// Owns the open fonts for the life of the process and closes them, then the font library,
// when the process ends, so nothing is left behind for the leak checker to report.
struct OpenFonts {
    std::map<Key, TTF_Font*> byKey;
    ~OpenFonts() {
        for (auto& [key, font] : byKey)
            TTF_CloseFont(font);
        if (TTF_WasInit()) TTF_Quit();
    }
};

std::map<Key, TTF_Font*>& Fonts() {
    static OpenFonts fonts;
    return fonts.byKey;
}

TTF_Font* Open(const std::string& family, int pixelSize, bool bold) {
    if (!TTF_WasInit() && TTF_Init() != 0) {
        Log::Error("cannot start font rendering: ", TTF_GetError());
        return nullptr;
    }
    const std::filesystem::path folder = Resources::Root() / "Fonts";
    const std::filesystem::path boldFile = folder / (family + "-Bold.ttf");
    const bool boldFace = bold && std::filesystem::exists(boldFile);
    const std::filesystem::path file = boldFace ? boldFile : folder / (family + ".ttf");
    TTF_Font* font = TTF_OpenFont(file.string().c_str(), pixelSize);
    if (!font) {
        static std::set<std::string> reported;
        // insert() reports true only for a path not seen before, so a missing font requested every
        // frame logs once.
        if (reported.insert(file.string()).second)
            Log::Error("cannot open font ", file.string(), ": ", TTF_GetError());
        return nullptr;
    }
    // The style is set on the font object itself; the bold flag in the key keeps it apart from the
    // regular entry opened from the same file.
    if (bold && !boldFace) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
    return font;
}

}  // namespace

_TTF_Font* FontCache::Get(const std::string& family, int pixelSize, bool bold) {
    const Key key{family, pixelSize, bold};
    auto& fonts = Fonts();
    if (auto it = fonts.find(key); it != fonts.end()) return it->second;
    TTF_Font* font = Open(family, pixelSize, bold);
    // Failures are not stored, so the next request tries the file again.
    if (font) fonts[key] = font;
    return font;
}

}  // namespace engine
