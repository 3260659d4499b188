#pragma once
// The promoted apps of the more-apps dialog: their icons (moreApp/<stem>.png, 200 x 200, an app-icon
// rounded square with a drawn motif) and the same art for the banners and the promo pop-up.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display/container.h"

namespace frk::artgen {

inline constexpr int kPromoIconSize = 200;

struct PromoApp {
  std::string_view stem;   // the icon's file name without ".png"
  std::string_view title;  // as the settings list it
};

// Every app the settings promote, in their order.
const std::vector<PromoApp>& promoApps();
// The icon of `stem` drawn over (0, 0, size, size); an unknown stem gets a plain heart icon.
ContainerPtr makePromoIcon(std::string_view stem, double size);
// Renders every icon into `folder` (made if missing) as <stem>.png; false with the reason in `why`.
bool writePromoIcons(const std::filesystem::path& folder, std::string& why);

}  // namespace frk::artgen
