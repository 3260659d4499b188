#pragma once
// What the stand-in ad network draws over the app: the banner strip and the full-screen advert, each
// plainly labelled as a stand-in. Sizes follow the screen's density (a phone 360 points wide).

#include <optional>
#include <string>

#include "platform/display/container.h"
#include "platform/display/text_field.h"

namespace frk::ads {

namespace view_names {
inline constexpr const char* kBanner = "adBanner";
inline constexpr const char* kOverlay = "adOverlay";
inline constexpr const char* kClose = "adClose";
inline constexpr const char* kLearnMore = "adLearnMore";
inline constexpr const char* kStatus = "adStatus";
}  // namespace view_names

// Pixels per point of a screen this wide.
double pointScale(double screenWidth);

// A strip `width` x `height` pixels whose advert sits centred in it; `measurer` sizes its text.
ContainerPtr makeBannerStrip(double width, double height, const TextMeasurer& measurer);

enum class FullScreenKind { Interstitial, RewardedVideo };

// The advert over the whole screen: a card with a "Learn more" button, a close button in the corner and,
// for a rewarded video, a status line. It takes every touch while it is on the stage.
class FullScreenAdvertView {
 public:
  FullScreenAdvertView(FullScreenKind kind, double width, double height, const std::optional<std::string>& unitId,
                       const TextMeasurer& measurer);

  const ContainerPtr& node() const { return node_; }
  Container& closeButton() const { return *close_; }
  Container& learnMore() const { return *learnMore_; }
  void setStatus(const std::string& text);

 private:
  ContainerPtr node_, close_, learnMore_;
  std::shared_ptr<TextField> status_;
};

}  // namespace frk::ads
