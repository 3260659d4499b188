#pragma once
// An art-only pack movie made by hand for a rigging table, and the rigging run on it over a
// virtual-time loop: a dress-up stage (1200 x 1920 units, wider than the screen) with one small visible
// item per name and artless blanks, category buttons whose art is not square, and the hide, show, save
// and saving-overlay children.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "packs/rigging_dispatch.h"
#include "platform/display/shape.h"
#include "platform/display/stage.h"
#include "platform/events/event.h"
#include "platform/input/input_manager.h"
#include "platform/loop/event_loop.h"
#include "tests/theme_runtime/theme_rig.h"

namespace frk::packs_test {

inline bool isBlank(const std::string& name) { return name == "blank" || name == "blc"; }

using theme_test::box;

struct MovieOptions {
  double stageW = 1200, stageH = 1920;
  Point stageAt{0, 0};
  std::set<std::string> leaveOut;  // names the movie lacks
};

inline ClipPtr movieFor(const packs::RigTable& t, const MovieOptions& o = {}) {
  auto root = Clip::create();
  auto stage = Clip::create();
  stage->setName("zoomall");
  auto backdrop = Shape::create();
  backdrop->fill(0xFF88CCEE).rect(0, 0, o.stageW, o.stageH);
  stage->addChild(backdrop);
  std::set<std::string> made;
  int n = 0;
  for (const auto* column : {&t.left, &t.right})
    for (const auto& b : *column)
      for (const auto& l : b.lists)
        for (const auto& name : l.items) {
          if (o.leaveOut.count(name) || !made.insert(name).second) continue;
          if (isBlank(name)) {
            auto empty = Clip::create();
            empty->setName(name);
            stage->addChild(empty);
          } else {
            // Inside the backdrop, so that the stage's size is the backdrop's.
            stage->addChild(box(name, o.stageW * (0.1 + 0.08 * (n % 9)), o.stageH * (0.1 + 0.02 * (n / 9)),
                                o.stageW * 0.06, o.stageH * 0.015, 0xFF000000 | (0x10305 * (n + 1))));
          }
          ++n;
        }
  stage->setPosition(o.stageAt.x, o.stageAt.y);
  root->addChild(stage);
  for (const auto* column : {&t.left, &t.right})
    for (const auto& b : *column)
      if (!o.leaveOut.count(b.name)) root->addChild(box(b.name, 0, 0, 120, 70, 0xFFFF66AA));
  for (const char* name : {"btnhide", "btnshow", "btnsave", "savingView", "savingLabel"})
    if (!o.leaveOut.count(name)) root->addChild(box(name, 0, 0, 90, 60, 0xFF333333));
  return root;
}

class PackRig {
 public:
  // The rigging writes to `log` when given, else to the rig's loop's log.
  explicit PackRig(const packs::RigTable& t, double screenW = 1080, double screenH = 1920, MovieOptions o = {},
                   Trace* log = nullptr)
      : table_(t),
        options_(std::move(o)),
        W_(screenW),
        H_(screenH),
        stage_(Stage::create(screenW, screenH)),
        input_(*stage_, log ? *log : loop_.trace()) {
    open();
  }

  // A fresh movie, rigged as the shell rigs a loaded one.
  void open() {
    close();
    root_ = movieFor(table_, options_);
    stage_->addChild(root_);
    session_ = packs::setupTheme(table_.themeId, root_, host());
  }
  // The shell unloads the movie.
  void close() {
    session_.reset();
    if (root_) stage_->removeChild(root_.get());
    root_.reset();
  }

  packs::RiggingHost host() {
    return packs::RiggingHost{*stage_,
                              input_,
                              {W_, H_},
                              packs::columnMetricsFor({W_, H_}),
                              [this] { ++interstitials; },
                              [this](const DisplayPtr& b) { saved.push_back(b ? b->name() : ""); }};
  }

  packs::RiggingSession& session() { return *session_; }
  bool rigged() const { return session_ != nullptr; }
  ClipPtr root() { return root_; }
  DisplayPtr child(const std::string& name) { return root_->childByName(name); }
  ContainerPtr zoomall() { return root_->child<Container>("zoomall"); }
  DisplayPtr item(const std::string& name) { return zoomall()->childByName(name); }
  bool shows(const std::string& name) { return item(name) && item(name)->visible(); }
  // The items with art that show.
  std::set<std::string> look() {
    std::set<std::string> out;
    for (const auto& c : zoomall()->children())
      if (c->type() == NodeType::Clip && c->visible() && !isBlank(c->name())) out.insert(c->name());
    return out;
  }

  void tap(Point p) {
    input_.pointerDown(0, p);
    loop_.advance(50);
    input_.pointerUp(0, p);
    loop_.advance(400);  // past the double-tap window
  }
  void tapOn(const std::string& name) {
    const Rect b = child(name)->getBounds(nullptr);
    tap({b.x + b.w / 2, b.y + b.h / 2});
  }
  void doubleTap(Point p) {
    input_.pointerDown(0, p);
    input_.pointerUp(0, p);
    loop_.advance(100);
    input_.pointerDown(0, p);
    input_.pointerUp(0, p);
    loop_.advance(400);
  }
  void drag(Point from, Point to) {
    input_.pointerDown(0, from);
    for (int i = 1; i <= 10; ++i) {
      loop_.advance(16);
      input_.pointerMove(0, {from.x + (to.x - from.x) * i / 10, from.y + (to.y - from.y) * i / 10});
    }
    input_.pointerUp(0, to);
  }
  // A pinch through the recogniser, `steps` notifications of `factor` each.
  void pinch(Point centre, double factor, int steps = 1) {
    input_.pinch(GesturePhase::Began, 1, centre);
    for (int i = 0; i < steps; ++i) input_.pinch(GesturePhase::Changed, factor, centre);
    input_.pinch(GesturePhase::Ended, 1, centre);
  }

  InputManager& input() { return input_; }
  Stage& stage() { return *stage_; }
  double W() const { return W_; }
  double H() const { return H_; }

  int interstitials = 0;
  std::vector<std::string> saved;

 private:
  const packs::RigTable& table_;
  MovieOptions options_;
  double W_, H_;
  EventLoop loop_{TimeMode::Virtual, 60};
  StagePtr stage_;
  InputManager input_;
  ClipPtr root_;
  std::unique_ptr<packs::RiggingSession> session_;
};

}  // namespace frk::packs_test
