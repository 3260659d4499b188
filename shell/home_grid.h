#pragma once
// The home screen: a vertically scrolling column of the 112 theme thumbnails, three to a row, each with
// its name under it, the logo for English and two promo banners taking turns after the fifteenth
// thumbnail. Built from scratch at every home entry; the scroll position survives in between.

#include <map>
#include <memory>

#include "platform/display/container.h"

namespace frk {
class TouchScroller;
}

namespace frk::shell {

class Frockora;

class HomeGrid {
 public:
  static constexpr double kBannerIntervalMs = 30000;

  explicit HomeGrid(Frockora& shell);
  ~HomeGrid();

  // The home entry.
  void AddAllIcons();
  void onAddedToStage();
  void addBorder(const DisplayPtr& thumbnail, int index);
  void changeMoreAppThumb();
  void openMakeupAppLink();
  void openContestAppLink();

  // The grid goes away (a theme opens or the language changes): the scroller lets go and the container
  // leaves the display; `content` keeps the last grid.
  void tearDown();
  Point scrollPosition() const;
  // The unlocked handler of a thumbnail, by index (for a pack installed while the grid is shown).
  void unlock(const DisplayPtr& thumbnail, int index);

  const ContainerPtr& container() const { return container_; }
  const ContainerPtr& content() const { return content_; }
  TouchScroller* scroller() const { return scroll_.get(); }
  DisplayPtr lettBordermc, mcborder, mcborder1, mcborder2;

 private:
  DisplayPtr makeThumbnail(int index, double side);
  void wireBanners();

  Frockora& shell_;
  ContainerPtr container_, bg_, content_;
  DisplayPtr logo_;
  std::unique_ptr<TouchScroller> scroll_;
  std::map<int, ListenerId> tapListeners_;  // each thumbnail's one tap handler, by catalogue index
  bool bannersWired_ = false;
};

}  // namespace frk::shell
