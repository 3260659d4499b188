/*
 * Turns a theme table into a working dress-up screen. The constructor fits the stage, resolves
 * names to display objects, lays out the buttons, sets the start look and then wires the taps. A
 * tap runs the steps of its button's handler, which hide and show list entries and move counters;
 * pinches, drags and double taps act on the stage alone. Lists, slots and own counters are all
 * built in table order, so one button index serves them all.
 */
#include "packs/rigging_session.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "platform/display/sizing.h"
#include "platform/display/stage.h"
#include "platform/input/input_manager.h"
#include "platform/input/pinch_recognizer.h"
#include "platform/loop/trace.h"
#include "theme_runtime/stage_moves.h"

namespace frk::packs {

// The table is kept by reference and must outlive the session. host_ is declared before trace_, so
// the host is already in place when its input is asked for the trace.
RiggingSession::RiggingSession(RiggingHost host, ClipPtr movie, const RigTable& table)
    : host_(std::move(host)), trace_(host_.input.trace()), movie_(std::move(movie)), table_(table) {
  // The array starts as zeros, and 0 is a valid list index, so roles without a list need -1 before
  // buildLists() runs.
  roleList_.fill(-1);
  zoomall_ = movie_ ? movie_->child<Container>("zoomall") : nullptr;
  if (!zoomall_) {
    trace_(logPrefix() + "the movie has no dress-up stage; nothing is rigged");
    return;
  }
  initializeTheme();
  // The order matters: buildLists() fills buttons_, layoutButtons() sets their positions, and
  // squeezeColumn() then shifts those positions.
  buildLists();
  layoutButtons();
  squeezeColumn();
  hideAllButFirst();
  // The start-look extras: every counter is 0 here, so the current entry is the first.
  for (Role role : table_.startLookHides)
    if (auto* list = listFor(role, 0); list && !list->empty() && list->front()) list->front()->setVisible(false);
  wireButtons();
}

// Only a drag of this stage is stopped, so another object's drag goes on. The listeners capture
// this and one of them sits on the recogniser, so they go before it does.
RiggingSession::~RiggingSession() {
  if (zoomall_ && host_.input.dragging() == zoomall_.get()) host_.input.stopDrag();
  panSubs_.clear();
  subs_.clear();
  zoom_.reset();
}

std::string RiggingSession::logPrefix() const { return "packs: " + table_.themeId + ": "; }

DisplayPtr RiggingSession::rootChild(const std::string& name, const char* what) const {
  DisplayPtr c = movie_->childByName(name);
  if (!c) trace_(logPrefix() + "the movie has no " + what + " \"" + name + "\"; it is left out");
  return c;
}

void RiggingSession::initializeTheme() {
  if (host_.interstitialAttempt) host_.interstitialAttempt();
  coverFit();
  x_.fill(0);
  zoomall_->setDoubleTapEnabled(true);
  subs_.listen(*zoomall_, ev::kDoubleClick, [this](Event&) { enableDoubleTap(); });
  // Read after coverFit(), so this is the fitted scale, which each pinch later passes to
  // pinchZoom() with the cap.
  scalex_ = zoomall_->scaleX();
  zoom_ = std::make_shared<PinchRecognizer>(host_.input, zoomall_);
  subs_.listen(*zoom_, ev::kGestureZoom, [this](Event& e) {
    if (auto* g = e.as<GestureEvent>(); g && g->phase != GesturePhase::Ended) onGesture(*g);
  });
  subs_.listen(*zoomall_, ev::kTouchBegin, [this](Event&) { beginPan(); });
}

// On an 800 by 1200 screen, a square stage first becomes 800 by 800; that is too low, so it grows
// to 1200 by 1200 and overhangs by 400 across.
void RiggingSession::coverFit() {
  scaleToWidth(*zoomall_, host_.screen.width);
  if (host_.screen.height > zoomall_->height()) scaleToHeight(*zoomall_, host_.screen.height);
}

void RiggingSession::buildLists() {
  std::set<std::string> missing;
  for (const auto* column : {&table_.left, &table_.right}) {
    for (const RigButton& b : *column) {
      // A button the movie lacks still takes its place as nullptr, which keeps later indices in
      // step with the table.
      buttons_.push_back(rootChild(b.name, "button"));
      // Taken before the button's lists are added, so it marks the first of them. Buttons with
      // one, two and one lists get the slots {0, 1}, {1, 2} and {3, 1}.
      slots_.push_back({lists_.size(), b.lists.size()});
      own_.push_back(0);
      for (const RigList& l : b.lists) {
        if (l.role != Role::Own) roleList_[std::size_t(l.role)] = int(lists_.size());
        std::vector<DisplayPtr>& list = lists_.emplace_back();
        for (const auto& name : l.items) {
          DisplayPtr item = zoomall_->childByName(name);
          if (!item && missing.insert(name).second)
            trace_(logPrefix() + "no item \"" + name + "\" on the dress-up stage; its slot stays empty");
          // A missing item is stored as nullptr rather than skipped; otherwise later entries would
          // move up and paired lists would no longer match by place.
          list.push_back(std::move(item));
        }
      }
    }
  }
}

void RiggingSession::layoutButtons() {
  const ColumnMetrics& m = host_.columns;
  const double W = host_.screen.width, H = host_.screen.height;
  for (std::size_t b = 0; b < buttons_.size(); ++b) {
    if (!buttons_[b]) continue;
    const bool left = b < table_.left.size();
    // The row restarts for the right column: with five buttons on the left, button 7 is in row 2
    // and sits two paddings below the first.
    const std::size_t k = left ? b : b - table_.left.size();
    buttons_[b]->setPosition(left ? m.firstX : m.secondX, m.firstBtnHeight + double(k) * m.padding);
    buttons_[b]->setWidth(m.btnHnW);
    buttons_[b]->setHeight(m.btnHnW);
  }
  btnhide_ = rootChild("btnhide", "control");
  btnshow_ = rootChild("btnshow", "control");
  btnsave_ = rootChild("btnsave", "control");
  savingView_ = rootChild("savingView", "overlay");
  savingLabel_ = rootChild("savingLabel", "overlay");
  auto bottomRight = [&](DisplayObject& o) {
    // Scaling comes first because the position depends on the resulting width and height.
    scaleToHeight(o, 0.045 * H);
    o.setPosition(W - (m.firstX + o.width()), H - (0.02 * H + o.height()));
  };
  if (btnhide_) {
    bottomRight(*btnhide_);
    subs_.listen(*btnhide_, ev::kClick, [this](Event&) { hidebuttons(); });
  }
  if (btnshow_) {
    bottomRight(*btnshow_);
    if (btnhide_) btnshow_->setPosition(btnhide_->x(), btnhide_->y());
    subs_.listen(*btnshow_, ev::kClick, [this](Event&) { showbuttons(); });
    btnshow_->setVisible(false);
  }
  if (btnsave_) {
    scaleToHeight(*btnsave_, 0.07 * H);
    btnsave_->setPosition(W - (m.firstX + btnsave_->width()), 0.02 * H);
    subs_.listen(*btnsave_, ev::kClick, [this](Event&) {
      if (host_.saveImage) host_.saveImage(btnsave_);
    });
  }
  if (savingView_) {
    savingView_->setPosition(0, 0);
    savingView_->setWidth(W);
    savingView_->setHeight(H);
    savingView_->setVisible(false);
  }
  if (savingLabel_) {
    savingLabel_->setVisible(false);
    scaleToWidth(*savingLabel_, 0.35 * W);
    savingLabel_->setPosition(W / 2, H / 2);
  }
}

// The first button stays and each later one moves up by its row times the step, so every gap
// shrinks equally. Missing buttons still count as rows.
void RiggingSession::squeezeColumn() {
  if (!table_.squeeze) return;
  const bool left = table_.squeeze->column == Column::Left;
  const std::size_t from = left ? 0 : table_.left.size();
  const std::size_t count = left ? table_.left.size() : table_.right.size();
  const double step = table_.squeeze->fraction * host_.screen.height;
  for (std::size_t k = 0; k < count; ++k)
    if (const auto& b = buttons_[from + k]) b->setY(b->y() - double(k) * step);
}

// Hiding goes by place, so an item listed first and again later in the same list would start
// hidden.
void RiggingSession::hideAllButFirst() {
  for (auto& list : lists_)
    for (std::size_t i = 1; i < list.size(); ++i)
      if (list[i]) list[i]->setVisible(false);
}

void RiggingSession::wireButtons() {
  for (std::size_t b = 0; b < buttons_.size(); ++b)
    if (buttons_[b]) subs_.listen(*buttons_[b], ev::kClick, [this, b](Event&) { press(b); });
}

// Own reaches only the button's first list; a second one is found through its role. nullptr means
// that no button of this theme set the role.
std::vector<DisplayPtr>* RiggingSession::listFor(Role role, std::size_t button) {
  if (role == Role::Own) return button < slots_.size() ? &lists_[slots_[button].first] : nullptr;
  const int i = roleList_[std::size_t(role)];
  return i >= 0 ? &lists_[std::size_t(i)] : nullptr;
}

// Own is 0 in the enum, so X1 maps to x_[0] and X5 to x_[4]. The reference lets press() advance
// the counter in place.
std::size_t& RiggingSession::counterFor(Counter c, std::size_t button) {
  return c == Counter::Own ? own_[button] : x_[std::size_t(c) - 1];
}

std::size_t RiggingSession::counter(Counter c) const { return c == Counter::Own ? 0 : x_[std::size_t(c) - 1]; }

// Steps run in order and share the counters, so a Show after an Advance uses the new place. With
// five entries, Advance takes 3 to 4 and 4 back to 0. A fixed place leaves the counter alone.
void RiggingSession::press(std::size_t button) {
  if (button >= slots_.size() || slots_[button].count == 0) return;
  const Handler h =
      (button < table_.left.size() ? table_.left[button] : table_.right[button - table_.left.size()]).handler;
  for (const Step& s : stepsOf(h)) {
    std::vector<DisplayPtr>* list = listFor(s.list, button);
    if (!list || list->empty()) continue;  // a shared list this theme does not set
    std::size_t& i = counterFor(s.at, button);
    if (s.op == Step::Op::Advance) {
      i = i + 1 >= list->size() ? 0 : i + 1;
      continue;
    }
    const std::size_t at = s.fixed >= 0 ? std::size_t(s.fixed) : i;
    // A shared counter may have been advanced over a longer list, and a slot may be empty, so both
    // are checked.
    if (at < list->size() && (*list)[at]) (*list)[at]->setVisible(s.op == Step::Op::Show);
  }
}

void RiggingSession::enableDoubleTap() {
  if (!zoomall_) return;
  coverFit();
  zoomall_->setPosition(0, 0);
}

// The drag stops first so that it does not move the stage during the pinch. The edge push runs
// only when pinchZoom() returns true.
void RiggingSession::onGesture(const GestureEvent& e) {
  if (!zoomall_) return;
  if (host_.input.dragging() == zoomall_.get()) host_.input.stopDrag();
  if (theme::pinchZoom(*zoomall_, e, scalex_, kZoomCap))
    theme::edgePush(*zoomall_, host_.screen.width, host_.screen.height);
}

// Clearing first leaves a single release listener even if a second touch begins before the first
// ends.
void RiggingSession::beginPan() {
  panSubs_.clear();
  panSubs_.listen(host_.stage, ev::kTouchEnd, [this](Event&) { endPan(); });
  doPan();
}

// With a 1200 by 1200 stage on an 800 by 1200 screen, dx is -400 and dy is 0, so x may run from
// -400 to 0 while y stays at 0.
void RiggingSession::doPan() {
  const double dx = host_.screen.width - zoomall_->width();
  const double dy = host_.screen.height - zoomall_->height();
  host_.input.startDrag(zoomall_, Rect{std::min(0.0, dx), std::min(0.0, dy), std::abs(dx), std::abs(dy)});
}

void RiggingSession::endPan() {
  if (zoomall_ && host_.input.dragging() == zoomall_.get()) host_.input.stopDrag();
  panSubs_.clear();
}

// The save button is not in buttons_, so it stays visible.
void RiggingSession::hidebuttons() {
  if (btnhide_) btnhide_->setVisible(false);
  if (btnshow_) btnshow_->setVisible(true);
  for (auto& b : buttons_)
    if (b) b->setVisible(false);
}

void RiggingSession::showbuttons() {
  if (btnhide_) btnhide_->setVisible(true);
  if (btnshow_) btnshow_->setVisible(false);
  for (auto& b : buttons_)
    if (b) b->setVisible(true);
}

}  // namespace frk::packs
