#pragma once
// The maker's cross-promotion on the home screen: six of twelve promoted apps in an order shuffled anew
// at each opening, the product title, a "More Apps" tag and a start button; and the promo pop-up, offered
// until the player has once followed its link (remembered in the store "PembloPopup").

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/display/bitmap_data.h"
#include "platform/display/display_object.h"
#include "platform/display/screen_metrics.h"
#include "shell/promoted_apps.h"

namespace frk {
class Clip;
class EventLoop;
class KeyValueStore;
class Settings;
class UrlOpener;
}  // namespace frk

namespace frk::shell {

class ExitDialog;
class InterstitialPacing;
class ShellAnalytics;

class MoreAppsDialog {
 public:
  static constexpr int kSlots = 6;
  static constexpr const char* kPopupStore = "PembloPopup";
  static constexpr const char* kStoreKey = "value";
  static constexpr const char* kLinkOpened = "Link Opened";

  struct Needs {
    ScreenMetrics screen;
    Clip& root;
    DisplayPtr moreAppsDialog;  // the dialog, placed art
    DisplayPtr moreAppsCover;   // its backdrop, placed art
    DisplayPtr promoPopup;      // the promo pop-up, placed art
    const std::string& lang;    // the shell's language
    const Settings& settings;   // the promoted apps and the pop-up's link
    UrlOpener& urls;
    EventLoop& loop;                        // the icons load in the background
    std::filesystem::path assetsDir;        // the icons are in its moreApp/
    const std::function<double()>& random;  // uniform in [0, 1), for the shuffle
    KeyValueStore& popupcount;              // the store kPopupStore
    InterstitialPacing& pacing;             // the banner is hidden while the dialog is up
    ShellAnalytics& analytics;
    ExitDialog& exitDialog;  // its texts are written with the dialog's
  };
  explicit MoreAppsDialog(Needs needs);
  ~MoreAppsDialog();

  // The home entry's part: the first fills the promoted list, every one shuffles it.
  void onHomeEntry();
  void createMoreApps();
  void appNameMoreApps();
  void writeTexts();
  void offerPopup();
  void followPopupLink();
  void dismissPopup();
  // The promo pop-up may be offered: the store holds no answer yet.
  bool popupWanted();
  // Start-up: the pop-up marked visible (it is placed only when offered) and sized.
  void readyPopup();
  // The exit dialog comes over this one: the pop-up and both title blocks hidden.
  void coverForExitDialog();
  // The exit dialog is gone: the title block of the language's font kind shows again.
  void showTitleBlock();

  bool onScreen() const;
  // The row a slot shows now.
  const PromotedApp* slotApp(int slot) const;
  int iconsLoaded() const { return iconsLoaded_; }

  // Fisher-Yates from the last index down to 0, with `random` uniform in [0, 1).
  static std::vector<PromotedApp>& shuffle(std::vector<PromotedApp>& input, const std::function<double()>& random);
  // The table of promoted apps, from the settings.
  std::vector<PromotedApp> promotedTable() const;

 private:
  void wireOnce();
  void loadIcon(int slot, const std::string& file);
  void iconArrived(int slot, std::uint64_t generation, const BitmapDataPtr& bitmap);
  void onSlotTap(int slot);
  void onStart(bool first);

  Needs n_;
  std::vector<PromotedApp> promoted_;  // the promoted apps, shuffled at each home entry
  bool wired_ = false, popupWired_ = false;
  std::array<std::uint64_t, kSlots> generation_{};
  std::array<std::weak_ptr<DisplayObject>, kSlots> holders_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  int iconsLoaded_ = 0;
};

}  // namespace frk::shell
