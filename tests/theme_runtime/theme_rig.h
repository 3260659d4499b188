/*
 * Builds a small display tree from a theme row and runs the theme logic against it, so that a test
 * can act on it and look at the result. The constructor sets the device bounds and then calls
 * open, which makes the tree with movieFor, attaches the logic the row selects, enters the first
 * frame and puts the tree on the stage. Taps travel through the input manager, while a pinch goes
 * straight to the document class. One loop supplies both the virtual clock and the trace log.
 */
#pragma once
// A theme movie made by hand for a row: a dress-up stage with one small item per name, category buttons
// whose art is deliberately not square, and the hide, show, save and saving-overlay children. The rig
// binds the dress-up runtime to it on a virtual-time loop.

#include <filesystem>
#include <set>

#include "platform/display/clip.h"
#include "platform/display/shape.h"
#include "platform/display/stage.h"
#include "platform/input/input_manager.h"
#include "platform/loop/event_loop.h"
#include "platform/services/device_info.h"
#include "platform/services/file_writer.h"
#include "platform/services/gallery.h"
#include "tests/support/scratch_dir.h"
#include "theme_runtime/dressup_document.h"
#include "theme_runtime/legacy_timeline.h"
#include "themes/theme_row.h"

namespace frk::theme_test {

inline ClipPtr box(const std::string& name, double x, double y, double w, double h, std::uint32_t argb) {
  auto c = Clip::create();
  c->setName(name);
  auto s = Shape::create();
  s->fill(argb).rect(0, 0, w, h);
  c->addChild(s);
  c->setPosition(x, y);
  return c;
}

// The authored stage is 900 x 1600 units, items sit inside it.
inline ClipPtr movieFor(const theme::ThemeRow& row) {
  auto root = Clip::create(row.timelineStop ? 3 : 1);
  auto stage = Clip::create();
  stage->setName("zoomall");
  auto backdrop = Shape::create();
  backdrop->fill(0xFF88CCEE).rect(0, 0, 900, 1600);
  stage->addChild(backdrop);
  std::set<std::string> made;
  int n = 0;
  for (const auto& c : row.categories)
    for (const auto& item : c.items) {
      // Lists can share an item, and a second child of the same name would make lookups by name
      // ambiguous. A repeat is skipped before n moves, so it uses no grid cell.
      if (!made.insert(item).second) continue;
      const bool blank = std::find(row.blanks.begin(), row.blanks.end(), item) != row.blanks.end();
      if (blank) {
        auto empty = Clip::create();
        empty->setName(item);
        stage->addChild(empty);
      } else {
        // Seven items to a line, each 80 x 30 in a 90 x 40 cell, so neighbours never overlap: n =
        // 8 lands at x 190, y 240. Using n + 1 keeps item 0 from being plain black; it gets
        // 0xFF010305.
        stage->addChild(box(item, 100 + (n % 7) * 90, 200 + (n / 7) * 40, 80, 30, 0xFF000000 | (0x10305 * (n + 1))));
      }
      // Blanks count too and leave a hole in the grid.
      ++n;
    }
  root->addChild(stage);
  for (const auto& c : row.categories) root->addChild(box(c.button, 0, 0, 120, 70, 0xFFFF66AA));
  root->addChild(box("btnhide", 0, 0, 90, 60, 0xFF333333));
  root->addChild(box("btnshow", 0, 0, 90, 60, 0xFF666666));
  if (!row.saveButton.empty()) root->addChild(box(row.saveButton, 0, 0, 100, 80, 0xFF22AA22));
  root->addChild(box("savingView", 0, 0, 50, 50, 0x80000000));
  root->addChild(box("savingLabel", 0, 0, 300, 100, 0xFFFFFFFF));
  return root;
}

class ThemeRig {
 public:
  // The default screen is 1.2 times the authored stage both ways (1080 / 900 and 1920 / 1600), so
  // the proportions match.
  ThemeRig(const theme::ThemeRow& row, double screenW = 1080, double screenH = 1920)
      : stage_(Stage::create(screenW, screenH)),
        input_(*stage_, loop_.trace()),
        gallery_(galleryDir(), files_, loop_.trace()) {
    device_.setVisibleBounds({0, 0, screenW, screenH});
    device_.setScreenResolution(int(screenW), int(screenH));
    open(row);
  }
  ~ThemeRig() {
    root_.reset();
    std::filesystem::remove_all(dir_);
  }

  // A fresh load of the movie: new tree, new runtime, first frame entered.
  void open(const theme::ThemeRow& row) {
    // The constructor's call arrives with no root yet; on later calls the old tree must leave the
    // stage before root_ is overwritten.
    if (root_) stage_->removeChild(root_.get());
    root_ = movieFor(row);
    if (row.legacy) {
      root_->attachLogic(std::make_unique<theme::LegacyTimeline>(*root_, row, loop_.trace()));
    } else {
      root_->attachLogic(std::make_unique<theme::DressupDocumentClass>(
          theme::ThemeHost{*stage_, input_, gallery_, device_, loop_.trace()}, *root_, row));
    }
    // Comes after attachLogic, so that the logic is in place when the first frame is entered.
    root_->enterFirstFrame();
    stage_->addChild(root_);
  }
  void unload() { root_->detachLogic(); }

  // The cast is dereferenced unchecked: call this, and pinch, only while a DressupDocumentClass is
  // attached. A legacy row attaches LegacyTimeline instead.
  theme::DressupDocumentClass& doc() { return *dynamic_cast<theme::DressupDocumentClass*>(root_->logic()); }
  DisplayPtr child(const std::string& name) { return root_->childByName(name); }
  DisplayPtr zoomall() { return child("zoomall"); }
  void tap(Point p) {
    input_.pointerDown(0, p);
    loop_.advance(50);
    input_.pointerUp(0, p);
  }
  void tapOn(const std::string& name) {
    const Rect b = child(name)->getBounds(nullptr);
    tap({b.x + b.w / 2, b.y + b.h / 2});
  }
  void pinch(double scale, Point centre) {
    GestureEvent e(GesturePhase::Changed, scale, centre.x, centre.y);
    doc().onGesture(e);
  }

  EventLoop& loop() { return loop_; }
  Stage& stage() { return *stage_; }
  InputManager& input() { return input_; }
  Gallery& gallery() { return gallery_; }
  // The log the movie's logic writes to.
  Trace& trace() { return loop_.trace(); }
  ClipPtr root() { return root_; }

 private:
  // Runs inside the initialiser of gallery_ and assigns dir_, so dir_ must stay declared ahead of
  // gallery_: members are constructed in declaration order. Likewise loop_ precedes the members
  // that take its trace.
  std::filesystem::path galleryDir() {
    dir_ = testing::scratchDir("theme");
    return dir_;
  }

  EventLoop loop_{TimeMode::Virtual, 60};
  std::filesystem::path dir_;
  StagePtr stage_;
  InputManager input_;
  FileWriter files_;
  Gallery gallery_;
  DeviceInfo device_;
  ClipPtr root_;
};

}  // namespace frk::theme_test
