#pragma once
// The app shell: the main movie's document class. It makes the shell's parts in start-up order, hands
// each the few things it uses (the screen metrics, its placed art, the services, the parts below it and
// callbacks for the ones it triggers above it), and owns them and the lifecycle: the main timeline's two
// frames, the home entry, the back key and the trips to the background.
//
// The parts, each over the ones listed before it: ShellAnalytics, InterstitialPacing (over the one ads
// wrapper), DownloadViews, the pack download (over the views), SnapshotSaver, PackServices, ExitDialog,
// MoreAppsDialog, LanguagePicker, HomeGrid, ThemeLauncher.

#include <memory>

#include "platform/display/clip.h"
#include "platform/display/screen_metrics.h"
#include "platform/loop/subscriptions.h"
#include "shell/art_symbols.h"
#include "shell/catalogue.h"
#include "shell/current_theme.h"
#include "shell/placed_art.h"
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
namespace packs {
class PackDownload;
}
}  // namespace frk

namespace frk::shell {

class InterstitialPacing;
class ShellAnalytics;
class DownloadViews;
class SnapshotSaver;
class PackServices;
class ExitDialog;
class MoreAppsDialog;
class LanguagePicker;
class HomeGrid;
class ThemeLauncher;

class AppShell : public ClipLogic {
 public:
  static constexpr const char* kClassName = names::kShellClass;

  AppShell(ShellServices& services, Clip& root, const MovieLibrary& library);
  ~AppShell() override;

  void onMainSceneFrame();
  void onGameSceneFrame();
  // The home entry: the language, the grid built afresh, the caption, the more-apps dialog's list, and
  // the dialog itself over the first home of the run.
  void enterHome();
  void handleKeys(KeyEvent& e);
  void deactivate();
  void activate();

  // For the tests and benchmarks that drive a part, or look at state no screen shows; what is on screen
  // they read from the display tree.
  const ScreenMetrics& screen() const { return screen_; }
  ShellState& state() { return state_; }
  Catalogue& catalogue() { return catalogue_; }
  const PlacedArt& art() const { return art_; }
  DownloadViews& downloads() { return *downloads_; }
  packs::PackDownload& download() { return *download_; }
  SnapshotSaver& saver() { return *saver_; }
  PackServices& packs() { return *packs_; }
  HomeGrid& grid() { return *grid_; }
  ThemeLauncher& launcher() { return *launcher_; }

 private:
  // Start-up, in this order.
  void listenToMainTimeline();
  void openPopupStore();
  void makeAdsWrapper();
  void measureScreen();
  void makeParts();
  void clearUnfinishedInstalls();
  void startEventAnalytics();
  void readDeviceLanguage();
  void makeLanguagePickerAndCatalogue();
  void showFirstPromos();
  void startWithAnEmptyTheme();
  void sizeFixedOverlays();
  void startAdvertising();
  void makeStatusLine();
  void startPageViews();
  void keepRunningAndAwake();
  void listenForBackKeyAndBackground();
  void alternateBanners();

  // The parts, each made with what it uses, in the order of makeParts.
  void makeAnalytics();
  void makePacing();
  void makeDownloadViews();
  void makePackDownload();
  void makeSaver();
  void makePackServices();
  void makeExitDialog();
  void makeMoreApps();
  void makeLanguagePicker();
  void makeGrid();
  void makeLauncher();

  ShellServices& sv_;
  Clip& root_;
  ArtSymbols symbols_;
  PlacedArt art_;
  ScreenMetrics screen_;
  ShellState state_;
  CurrentTheme theme_;
  Catalogue catalogue_;
  KeyValueStore* popupcount_ = nullptr;
  std::unique_ptr<ads::AdsWrapper> ads_;  // the one ads wrapper; the pacing reaches advertising through it
  std::unique_ptr<ShellAnalytics> analytics_;
  std::unique_ptr<InterstitialPacing> pacing_;
  std::unique_ptr<DownloadViews> downloads_;
  std::unique_ptr<packs::PackDownload> download_;
  std::unique_ptr<SnapshotSaver> saver_;
  std::unique_ptr<PackServices> packs_;
  std::unique_ptr<ExitDialog> exitDialog_;
  std::unique_ptr<MoreAppsDialog> moreApps_;
  std::unique_ptr<LanguagePicker> language_;
  std::unique_ptr<HomeGrid> grid_;
  std::unique_ptr<ThemeLauncher> launcher_;
  Subscriptions subs_;
  bool activateListening_ = false;
};

}  // namespace frk::shell
