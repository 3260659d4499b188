#pragma once
// The home screen: a vertically scrolling column of the 112 theme thumbnails, three to a row, each with
// its name under it, the logo for English and two promo banners taking turns after the fifteenth
// thumbnail. Built from scratch at every home entry; the scroll position survives in between.

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "packs/pack_table.h"
#include "platform/display/container.h"
#include "platform/display/screen_metrics.h"

namespace frk {
class Clip;
class InputManager;
class Settings;
class Stage;
class TextMeasurer;
class TouchScroller;
class Trace;
class UrlOpener;
}  // namespace frk

namespace frk::shell {

class ArtSymbols;
class DownloadViews;
class PackServices;
struct Catalogue;

class HomeGrid {
 public:
  static constexpr double kBannerIntervalMs = 30000;

  struct Needs {
    ScreenMetrics screen;
    const Stage& stage;   // the grid is fitted to cover it
    InputManager& input;  // the touch scrolling
    Clip& root;
    const ArtSymbols& symbols;               // thumbnails, logo and pack borders
    DisplayPtr makeupBanner, contestBanner;  // the promo banners, placed art
    DisplayPtr emptySpace;                   // the bottom spacer, placed art
    const Catalogue& catalogue;
    const std::string& lang;  // the shell's language: the logo and the labels' font
    UrlOpener& urls;          // the banners' links
    const Settings& settings;
    PackServices& packs;           // installed packs, the download flag, a locked thumbnail's tap
    DownloadViews& downloads;      // the progress bar and status line keep above the grid
    const TextMeasurer& measurer;  // fits the labels to their names
    Trace& trace;
    std::function<void(int index)> openTheme;  // an unlocked thumbnail's tap
  };
  explicit HomeGrid(Needs needs);
  ~HomeGrid();

  // The grid of a home entry, built afresh and scrolled to where the player was.
  void onAddedToStage();
  void addBorder(const DisplayPtr& thumbnail, int index);
  void changeMoreAppThumb();
  // The first banner shows, the second waits for its turn.
  void showFirstBanner();
  void openMakeupAppLink();
  void openContestAppLink();

  // The grid goes away (the language changes): the scroller lets go and the container leaves the
  // display; `content` keeps the last grid.
  void tearDown();
  // A theme opens: the scroll position is kept for the next build, then the grid goes away.
  void leave();
  Point scrollPosition() const;
  // The unlocked handler of a thumbnail, by index.
  void unlock(const DisplayPtr& thumbnail, int index);
  // A pack was installed: its thumbnails in the last grid built open their themes, at full opacity; their
  // borders stay until the next build.
  void unlockPack(const packs::PackRow& pack);

  const ContainerPtr& container() const { return container_; }
  const ContainerPtr& content() const { return content_; }
  TouchScroller* scroller() const { return scroll_.get(); }
  // The last thumbnail that was given a pack border, and the last border of each pack (by pack table
  // position); empty until one is given.
  const DisplayPtr& lastBorderedThumbnail() const { return lastBordered_; }
  const DisplayPtr& lastBorderOf(std::size_t pack) const { return borders_.at(pack); }

 private:
  // The steps of a build, in order.
  void addLayers();
  double addLogo();                                             // the first row's y
  double addThumbnails(double rowY, double& firstThumbHeight);  // the last row's y
  void addBottomSpacer(double lastRowY, double firstThumbHeight);
  void fitToStage();
  void attachScroller();

  DisplayPtr makeThumbnail(int index, double side);
  void addLabel(int index, const DisplayObject& thumb, double side);
  void wireBanners();

  Needs n_;
  ContainerPtr container_, bg_, content_;
  DisplayPtr logo_;
  std::unique_ptr<TouchScroller> scroll_;
  Point scrollPt_;                          // where the next build scrolls to
  std::map<int, ListenerId> tapListeners_;  // each thumbnail's one tap handler, by catalogue index
  DisplayPtr lastBordered_;
  std::array<DisplayPtr, packs::kPacks.size()> borders_;
  bool bannersWired_ = false;
};

}  // namespace frk::shell
