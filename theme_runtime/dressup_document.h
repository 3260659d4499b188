#pragma once
// The document class of every built-in theme movie: one data-driven engine fed one theme row. On its
// first frame it binds the category buttons to the item lists, shows the start look, lays the buttons
// out, places its hide, show and save controls, and gives the dress-up stage pinch zoom, pan, double
// tap and a save of its own.

#include <memory>
#include <string>

#include "platform/display/bitmap_data.h"
#include "platform/display/clip.h"
#include "platform/display/screen_metrics.h"
#include "platform/loop/subscriptions.h"
#include "theme_runtime/dressup_core.h"
#include "theme_runtime/theme_host.h"
#include "themes/movie_contract.h"

namespace frk {
class PngEncoder;
class SlicedDraw;
class PinchRecognizer;
class GestureEvent;
}  // namespace frk

namespace frk::theme {

class DressupDocumentClass : public ClipLogic {
 public:
  static constexpr const char* kClassName = movie::kDocumentClass;
  static constexpr double kZoomCap = 3;
  static constexpr double kEncodeMsPerFrame = 20;
  static constexpr std::uint32_t kCanvasFill = 0x80FF9900;

  DressupDocumentClass(ThemeHost host, Clip& root, const ThemeRow& row);
  ~DressupDocumentClass() override;

  // The set-up, run each time the root's timeline enters its first frame.
  void onFirstFrame();

  // The per-category handler <prefix>_chg<word>: the category's cycle step with its coupling.
  void chg(std::size_t category) { core_.cycle(category); }
  void hideButtons();  // <prefix>_hidebuttons: the clean view
  void showButtons();  // <prefix>_showbuttons
  void doubleTap();
  void onGesture(const GestureEvent& e);
  void beginPan();
  void endPan();
  void saveImage();

  const DressupCore& core() const { return core_; }
  double fitScale() const { return scalex_; }
  bool saving() const { return saving_; }
  const BitmapData* canvas() const { return canvas_.get(); }
  // Open so that a failed encoding, which no picture of ours provokes, can be driven from outside.
  PngEncoder* encoder() const { return encoder_.get(); }
  DisplayPtr zoomall() const { return zoomall_; }

 private:
  DisplayPtr rootChild(const std::string& name) const;
  void bindControls();
  void layoutColumns();
  void layoutRowPaired();
  void placeControls();
  void doPan();
  void onSnapshotDrawn();
  void onEncodeComplete(bool ok);

  ThemeHost host_;
  Clip& root_;
  const ThemeRow& row_;
  DressupCore core_;
  Subscriptions subs_;     // everything this movie hooks into the stage, the loop and its own tree
  Subscriptions panSubs_;  // the release listener of one press
  std::shared_ptr<PinchRecognizer> zoom_;
  std::unique_ptr<PngEncoder> encoder_;
  std::unique_ptr<BitmapData> canvas_;
  std::unique_ptr<SlicedDraw> drawer_;  // fills canvas_, so it goes before it

  DisplayPtr zoomall_, btnhide_, btnshow_, btnsave_, savingView_, savingLabel_;
  std::vector<DisplayPtr> buttons_;   // category buttons in category order (nullptr where missing)
  ScreenMetrics visible_;             // visible screen size read at construction, for the size fits
  double screenW_ = 0, screenH_ = 0;  // and again at set-up
  double btnHnW_ = 0, firstBtnHeight_ = 0, padding_ = 0, firstX_ = 0, secondX_ = 0;
  double scalex_ = 1;
  bool saving_ = false;
  std::vector<ListenerId> encodeListeners_;  // of the drawer, then of the encoder
};

}  // namespace frk::theme
