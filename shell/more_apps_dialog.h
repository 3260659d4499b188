#pragma once
// The maker's cross-promotion on the home screen: six of twelve promoted apps in an order shuffled anew
// at each opening, the product title, a "More Apps" tag and a start button; and the promo pop-up, offered
// until the player has once followed its link (remembered in the store "PembloPopup").

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/display/bitmap_data.h"
#include "platform/display/display_object.h"
#include "shell/shell_state.h"

namespace frk::shell {

class Frockora;

class MoreAppsDialog {
 public:
  static constexpr int kSlots = 6;
  static constexpr const char* kStoreKey = "value";
  static constexpr const char* kLinkOpened = "Link Opened";

  explicit MoreAppsDialog(Frockora& shell);
  ~MoreAppsDialog();

  // The home entry's part: the first fills the promoted list, every one shuffles it.
  void onHomeEntry();
  void createMoreApps();
  void appNameMoreApps();
  void moreAppDialogtxt();
  void offerPopup();
  void clickedpopup();
  void cancelad();
  // The promo pop-up may be offered: the store holds no answer yet.
  bool popupWanted();

  bool onScreen() const;
  // The row a slot shows now.
  const PromotedApp* slotApp(int slot) const;
  int iconsLoaded() const { return iconsLoaded_; }

  // Fisher-Yates from the last index down to 0, with `random` uniform in [0, 1).
  static std::vector<PromotedApp>& ShuffleArray(std::vector<PromotedApp>& input, const std::function<double()>& random);
  // The table of promoted apps, from the settings.
  std::vector<PromotedApp> promotedTable() const;

 private:
  void wireOnce();
  void loadIcon(int slot, const std::string& file);
  void iconArrived(int slot, std::uint64_t generation, BitmapDataPtr bitmap);
  void onSlotTap(int slot);
  void onStart(bool first);

  Frockora& shell_;
  bool wired_ = false, popupWired_ = false;
  std::array<std::uint64_t, kSlots> generation_{};
  std::array<std::weak_ptr<DisplayObject>, kSlots> holders_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  int iconsLoaded_ = 0;
};

}  // namespace frk::shell
