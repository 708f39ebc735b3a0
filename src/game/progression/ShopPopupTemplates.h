#pragma once
// The templates of the shop popup and of the two popups around it: free coins and the
// hot-pack offer. The shop lays out one product button per entry of the product catalogue.
#include <string>

namespace game {

void RegisterShopPopupTemplate(const std::string& path);
void RegisterFreeCoinPopupTemplate(const std::string& path);
// The hot pack sells the store item named by productId.
void RegisterHotPackPopupTemplate(const std::string& path, const std::string& productId);

}  // namespace game
