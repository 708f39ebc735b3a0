#pragma once
// The games our service promotes, the list answers it can give, and their icons, drawn from
// code as PNG bytes.
#include <string>
#include <vector>

namespace promo {

struct PromoGame {
    std::string name;
    std::string description;
    std::string icon;  // file name under the icon address
    std::string id;    // store id
    std::string iosId;
    unsigned colour = 0;  // 0xRRGGBB of the icon
    int emblem = 0;       // which shape the icon carries
};

const std::vector<PromoGame>& Catalogue();

// {"URL": iconBase, "List": [...]} with the first `count` games (all when larger).
std::string ListAnswer(const std::string& iconBase, std::size_t count);
// Entries whose icon names try to reach outside a cache folder or are not file names at all,
// next to one harmless entry and a second one sharing its icon.
std::string HostileListAnswer(const std::string& iconBase);

// The game's icon as PNG bytes, `sizePx` square; empty when drawing fails.
std::string IconPng(const PromoGame& game, int sizePx);

}  // namespace promo
