#pragma once
// The app shell: the main movie's document class. It starts the app, computes the screen metrics, shows
// the home grid, opens a theme movie in the game scene and returns home, saves snapshots, paces
// interstitials, sends the analytics events and shows the cross-promotion and exit dialogs. Each of
// those is a part of its own; this class makes them in start-up order and owns them.

#include <memory>

#include "packs/column_metrics.h"
#include "platform/display/clip.h"
#include "platform/loop/subscriptions.h"
#include "shell/catalogue.h"
#include "shell/screen_metrics.h"
#include "shell/shell_art_names.h"
#include "shell/shell_services.h"
#include "shell/shell_state.h"

namespace frk {
class MovieLibrary;
class KeyEvent;
class KeyValueStore;
namespace ads {
class AdsWrapper;
}
}  // namespace frk

namespace frk::shell {

class InterstitialPacing;
class ShellAnalytics;
class SnapshotSaver;
class HomeGrid;
class ThemeLauncher;
class LanguagePicker;
class MoreAppsDialog;
class ExitDialog;
class PackServices;

class Frockora : public ClipLogic {
 public:
  static constexpr const char* kClassName = names::kShellClass;
  static constexpr const char* kPopupStore = "PembloPopup";

  // The screen metrics: display width and height in pixels, portrait; set once by displaySettings.
  static double _width;
  static double _height;
  // The one advertising wrapper.
  static ads::AdsWrapper* AdsClass;

  Frockora(ShellServices& services, Clip& root, const MovieLibrary& library);
  ~Frockora() override;

  void onMainSceneFrame();
  void onGameSceneFrame();
  void handleKeys(KeyEvent& e);
  void deactivate();
  void activate();

  // Size a clip to a fraction of the display width (height), keeping its aspect ratio and position.
  static void scalingwidth(DisplayObject& clip, double fraction);
  static void scalingheight(DisplayObject& clip, double fraction);
  // The shell's dialogs are on screen exactly when their x is half the display width.
  static bool onScreen(const DisplayObject& dialog);
  // Dismissed dialogs sit here.
  static void moveOffScreen(DisplayObject& dialog);
  // Column metrics of the pack theme rigging.
  using RiggingMetrics = packs::ColumnMetrics;

  ShellServices& services() { return sv_; }
  Clip& root() { return root_; }
  const MovieLibrary& library() const { return library_; }
  ShellState& state() { return state_; }
  Catalogue& catalogue() { return catalogue_; }
  PlacedArt& art() { return art_; }
  KeyValueStore& popupcount() { return *popupcount_; }
  const RiggingMetrics& rigging() const { return rigging_; }
  // An art symbol; a missing one gives nullptr and a trace line.
  DisplayPtr makeSymbol(const std::string& name) const;

  InterstitialPacing& pacing() { return *pacing_; }
  ShellAnalytics& analytics() { return *analytics_; }
  SnapshotSaver& saver() { return *saver_; }
  HomeGrid& grid() { return *grid_; }
  ThemeLauncher& launcher() { return *launcher_; }
  LanguagePicker& language() { return *language_; }
  MoreAppsDialog& moreApps() { return *moreApps_; }
  ExitDialog& exitDialog() { return *exitDialog_; }
  PackServices& packs() { return *packs_; }

 private:
  void findPlacedArt();
  void makeStatusLine();

  ShellServices& sv_;
  Clip& root_;
  const MovieLibrary& library_;
  ShellState state_;
  Catalogue catalogue_;
  PlacedArt art_;
  RiggingMetrics rigging_;
  KeyValueStore* popupcount_ = nullptr;
  std::unique_ptr<ads::AdsWrapper> ads_;
  std::unique_ptr<InterstitialPacing> pacing_;
  std::unique_ptr<ShellAnalytics> analytics_;
  std::unique_ptr<SnapshotSaver> saver_;
  std::unique_ptr<HomeGrid> grid_;
  std::unique_ptr<ThemeLauncher> launcher_;
  std::unique_ptr<LanguagePicker> language_;
  std::unique_ptr<MoreAppsDialog> moreApps_;
  std::unique_ptr<ExitDialog> exitDialog_;
  std::unique_ptr<PackServices> packs_;
  Subscriptions subs_;
  bool activateListening_ = false;
};

}  // namespace frk::shell
