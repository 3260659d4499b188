#pragma once
// The rigging of one loaded art-only pack movie, from its table: the dress-up stage `zoomall` fitted to
// cover the screen, the item lists found among the stage's children by name, the two button columns
// laid out, the movie's hide, show and save buttons and saving overlay placed, the start look shown and
// every button wired. It then answers taps, double taps, pinches and drags until it ends, which the
// shell makes happen when it unloads the movie: every listener, the drag and the recogniser go with it.
//
// Where this differs from the theme movies' runtime (theme_runtime/), and only there: the stage is
// fitted to cover the screen on both axes, not to its width alone; it can be dragged at every scale,
// not only while zoomed, along the axis on which it overhangs; zoom, pan and edge push measure against
// the shell's screen metrics; the button columns are its own (column_metrics.h); the first entry of each
// list keeps the visibility the movie gives it rather than being shown; and every set-up makes one
// interstitial attempt. The zoom step and the edge push are the runtime's own (stage_moves.h).

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "packs/column_metrics.h"
#include "packs/rigging_handlers.h"
#include "packs/rigging_table.h"
#include "platform/display/clip.h"
#include "platform/loop/subscriptions.h"

namespace frk {
class GestureEvent;
class InputManager;
class PinchRecognizer;
class Stage;
class Trace;
}  // namespace frk

namespace frk::packs {

struct RiggingHost {
  Stage& stage;         // a release anywhere ends a drag
  InputManager& input;  // drags and pinches
  ScreenSize screen;    // the shell's screen metrics
  ColumnMetrics columns;
  std::function<void()> interstitialAttempt;                // one attempt under the shell's pacing
  std::function<void(const DisplayPtr& button)> saveImage;  // the shell's PNG save, for the movie's btnsave
};

class RiggingSession {
 public:
  static constexpr double kZoomCap = 3;

  // Runs the rigging entry of `table` on the movie's root.
  RiggingSession(RiggingHost host, ClipPtr movie, const RigTable& table);
  ~RiggingSession();
  RiggingSession(const RiggingSession&) = delete;
  RiggingSession& operator=(const RiggingSession&) = delete;

  // The tap on column button `button` (the left column top to bottom, then the right).
  void press(std::size_t button);
  void enableDoubleTap();
  void onGesture(const GestureEvent& e);
  void beginPan();
  void endPan();
  void hidebuttons();
  void showbuttons();

  const RigTable& table() const { return table_; }
  double fitScale() const { return scalex_; }
  std::size_t counter(Counter c) const;
  const PinchRecognizer* recognizer() const { return zoom_.get(); }

 private:
  struct Slot {  // where one button's lists sit in lists_
    std::size_t first = 0, count = 0;
  };

  std::string logPrefix() const;
  DisplayPtr rootChild(const std::string& name, const char* what) const;
  void initializeTheme();
  void coverFit();
  void buildLists();
  void layoutButtons();
  void squeezeColumn();
  void hideAllButFirst();
  void wireButtons();
  void doPan();
  std::vector<DisplayPtr>* listFor(Role role, std::size_t button);
  std::size_t& counterFor(Counter c, std::size_t button);

  RiggingHost host_;
  Trace& trace_;  // the input's: the run's log
  ClipPtr movie_;
  const RigTable& table_;
  ContainerPtr zoomall_;
  std::vector<DisplayPtr> buttons_;  // left column, then right (nullptr where the movie lacks one)
  std::vector<Slot> slots_;          // per button
  std::vector<std::vector<DisplayPtr>> lists_;
  std::array<int, 7> roleList_{};   // the list of each shared role, -1 for none
  std::array<std::size_t, 5> x_{};  // x1 to x5
  std::vector<std::size_t> own_;    // each button's own index
  DisplayPtr btnhide_, btnshow_, btnsave_, savingView_, savingLabel_;
  double scalex_ = 1;
  std::shared_ptr<PinchRecognizer> zoom_;
  Subscriptions subs_;     // every listener of the rigging
  Subscriptions panSubs_;  // the release listener of one press
};

}  // namespace frk::packs
