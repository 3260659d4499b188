/*
 * Runs a dress-up movie from its root clip's first frame: it finds the named children, hands the
 * item lists to DressupCore, lays out the controls and hooks up taps, pinch and pan. Event
 * handlers are held in subs_, apart from the release listener of a press, which is in panSubs_. A
 * save runs across frames: saveImage starts the drawer, onSnapshotDrawn starts the encoder, and
 * onEncodeComplete hands the canvas to the gallery and clears saving_. Children missing from the
 * movie are null and skipped, but without the dress-up stage set-up stops early.
 */
#include "theme_runtime/dressup_document.h"

#include <algorithm>
#include <cmath>

#include "platform/display/stage.h"
#include "platform/input/input_manager.h"
#include "platform/input/pinch_recognizer.h"
#include "platform/loop/trace.h"
#include "platform/render/sliced_draw.h"
#include "platform/services/device_info.h"
#include "platform/services/gallery.h"
#include "platform/services/png_encoder.h"
#include "theme_runtime/stage_moves.h"
#include "themes/design_size.h"
#include "themes/movie_contract.h"

namespace frk::theme {

DressupDocumentClass::DressupDocumentClass(ThemeHost host, Clip& root, const ThemeRow& row)
    : host_(host), root_(root), row_(row), core_(row, host.trace) {
  // The script captures this, so the destructor has to take it off the root again.
  root_.addFrameScript(1, [this] { onFirstFrame(); });
  visible_ = {host_.device.visibleBounds.w, host_.device.visibleBounds.h};
}

DressupDocumentClass::~DressupDocumentClass() {
  // Work that runs over several frames is cancelled first, so neither drawer nor encoder goes on
  // using the canvas while the members are torn down.
  if (drawer_) drawer_->cancel();
  if (encoder_) encoder_->cancel();
  // Only a drag of this movie's own stage is stopped; one of another object is left alone.
  if (zoomall_ && host_.input.dragging() == zoomall_.get()) host_.input.stopDrag();
  panSubs_.clear();
  subs_.clear();
  zoom_.reset();
  root_.addFrameScript(1, nullptr);
}

DisplayPtr DressupDocumentClass::rootChild(const std::string& name) const {
  // An empty name means the row has no such control, so it is not logged as missing.
  if (name.empty()) return nullptr;
  DisplayPtr c = root_.childByName(name);
  if (!c) host_.trace(row_.prefix + ": the movie has no \"" + name + "\"");
  return c;
}

void DressupDocumentClass::onFirstFrame() {
  // A timeline that comes back to its first frame sets up again from scratch.
  subs_.clear();
  panSubs_.clear();
  zoom_.reset();
  if (drawer_) drawer_->cancel();
  if (encoder_) encoder_->cancel();
  // The ids belonged to subs_, which has just been cleared, so they are dropped without
  // unlistening.
  encodeListeners_.clear();
  // A save cut off by the cancels above never reaches onEncodeComplete; left set, this flag would
  // block every later save.
  saving_ = false;

  if (row_.timelineStop) root_.stop();
  zoomall_ = rootChild(movie::kDressupStage);
  // Null both when the child is missing and when it is not a container.
  auto* stage = dynamic_cast<Container*>(zoomall_.get());
  if (!stage) {
    host_.trace(row_.prefix + ": no dress-up stage; nothing is set up");
    return;
  }
  core_.setUp(*stage);

  visible_.scalingwidth(*zoomall_, row_.fitFactor);
  // The fitted scale is kept as the reference: doPan allows no drag at exactly this scale, and
  // pinchZoom is given it with the cap.
  scalex_ = zoomall_->scaleX();

  core_.showStartLook();

  zoomall_->setDoubleTapEnabled(true);
  subs_.listen(*zoomall_, ev::kDoubleClick, [this](Event&) { doubleTap(); });

  canvas_ = std::make_unique<BitmapData>(kDesignSize.width, kDesignSize.height, true, kCanvasFill);
  encoder_ = std::make_unique<PngEncoder>(host_.trace);
  drawer_ = std::make_unique<SlicedDraw>(host_.trace);

  screenW_ = host_.device.visibleBounds.w;
  screenH_ = host_.device.visibleBounds.h;
  // Sizes come from the screen height. At 1080 by 1920 a button is 153.6 wide, the first row
  // starts at 288, rows are 230.4 apart, and the columns stand at x 51.2 and 875.2, which leaves
  // the same margin on both sides.
  btnHnW_ = 0.08 * screenH_;
  firstBtnHeight_ = 0.15 * screenH_;
  padding_ = btnHnW_ + btnHnW_ / 2;
  firstX_ = btnHnW_ / 3;
  secondX_ = screenW_ - (btnHnW_ + btnHnW_ / 3);

  // Has to come before the layouts and the click listeners, which use the children it finds.
  bindControls();
  if (row_.layout == Layout::Columns) layoutColumns();
  if (row_.layout == Layout::RowPaired) layoutRowPaired();
  for (std::size_t c = 0; c < buttons_.size(); ++c)
    if (buttons_[c]) subs_.listen(*buttons_[c], ev::kClick, [this, c](Event&) { chg(c); });
  placeControls();

  subs_.listen(*zoomall_, ev::kTouchBegin, [this](Event&) { beginPan(); });
  zoom_ = std::make_shared<PinchRecognizer>(host_.input, zoomall_);
  subs_.listen(*zoom_, ev::kGestureZoom, [this](Event& e) {
    // The Ended phase is left out, so lifting the fingers changes no scale.
    if (auto* g = e.as<GestureEvent>(); g && g->phase != GesturePhase::Ended) onGesture(*g);
  });
}

void DressupDocumentClass::bindControls() {
  buttons_.clear();
  // Missing buttons are stored as null, so an index here is also the category index passed to chg.
  for (const auto& c : row_.categories) buttons_.push_back(rootChild(c.button));
  btnhide_ = rootChild(movie::kHideButton);
  btnshow_ = rootChild(movie::kShowButton);
  btnsave_ = rootChild(row_.saveButton);
  savingView_ = rootChild(movie::kSavingView);
  savingLabel_ = rootChild(movie::kSavingLabel);
}

void DressupDocumentClass::layoutColumns() {
  auto column = [this](const std::vector<std::string>& names, double x) {
    for (std::size_t k = 0; k < names.size(); ++k) {
      DisplayPtr b = root_.childByName(names[k]);
      if (!b) continue;  // already reported by bindControls
      b->setPosition(x, firstBtnHeight_ + padding_ * double(k));
      b->setWidth(btnHnW_);
      b->setHeight(btnHnW_);
    }
  };
  column(row_.leftColumn, firstX_);
  column(row_.rightColumn, secondX_);
}

void DressupDocumentClass::layoutRowPaired() {
  // Categories 1-6 fill the left rows from the top; every later category takes the right place of the
  // next row, at the height its row's left button was given.
  std::vector<double> rowY;
  // With the first row at 288 and steps of 230.4, k = 2 stands on the left at 748.8 and k = 8 on
  // the right at the same height. From k = 12 on there is no left partner, so the height is
  // computed from the row number.
  for (std::size_t k = 0; k < buttons_.size(); ++k) {
    const bool left = k < 6;
    const std::size_t r = left ? k : k - 6;
    const double y = left ? firstBtnHeight_ + double(r) * padding_
                          : (r < rowY.size() ? rowY[r] : firstBtnHeight_ + double(r) * padding_);
    if (left) rowY.push_back(y);
    if (!buttons_[k]) continue;
    buttons_[k]->setWidth(btnHnW_);
    buttons_[k]->setHeight(btnHnW_);
    buttons_[k]->setPosition(left ? firstX_ : secondX_, y);
  }
}

void DressupDocumentClass::placeControls() {
  if (btnhide_) {
    // Scaled before it is placed, because the position is worked out from the scaled height.
    visible_.scalingheight(*btnhide_, 0.04);
    btnhide_->setPosition(firstX_, screenH_ - (0.02 * screenH_ + btnhide_->height()));
    subs_.listen(*btnhide_, ev::kClick, [this](Event&) { hideButtons(); });
  }
  if (btnshow_) {
    visible_.scalingheight(*btnshow_, 0.04);
    // Show takes the very spot of hide, as only one of the two is visible at a time.
    if (btnhide_) btnshow_->setPosition(btnhide_->x(), btnhide_->y());
    else btnshow_->setPosition(firstX_, screenH_ - (0.02 * screenH_ + btnshow_->height()));
    btnshow_->setVisible(false);
    subs_.listen(*btnshow_, ev::kClick, [this](Event&) { showButtons(); });
  }
  if (btnsave_) {
    visible_.scalingheight(*btnsave_, 0.07);
    btnsave_->setPosition(screenW_ - (firstX_ + btnsave_->width()), 0.02 * screenH_);
    subs_.listen(*btnsave_, ev::kClick, [this](Event&) { saveImage(); });
  }
  if (savingView_) {
    savingView_->setPosition(0, 0);
    savingView_->setWidth(screenW_);
    savingView_->setHeight(screenH_);
    savingView_->setVisible(false);
  }
  if (savingLabel_) {
    savingLabel_->setVisible(false);
    visible_.scalingwidth(*savingLabel_, 0.2);
    savingLabel_->setPosition(screenW_ / 2, screenH_ / 2);
  }
}

void DressupDocumentClass::hideButtons() {
  if (btnhide_) btnhide_->setVisible(false);
  if (btnshow_) btnshow_->setVisible(true);
  for (auto& b : buttons_)
    if (b) b->setVisible(false);
}

void DressupDocumentClass::showButtons() {
  if (btnhide_) btnhide_->setVisible(true);
  if (btnshow_) btnshow_->setVisible(false);
  for (auto& b : buttons_)
    if (b) b->setVisible(true);
}

void DressupDocumentClass::doubleTap() {
  if (!zoomall_) return;
  visible_.scalingwidth(*zoomall_, 1);
  zoomall_->setPosition(0, 0);
}

void DressupDocumentClass::onGesture(const GestureEvent& e) {
  if (!zoomall_) return;
  // A pinch takes over from a pan; a drag still running would move the stage against the zoom.
  if (host_.input.dragging() == zoomall_.get()) host_.input.stopDrag();
  // Written as a negated comparison so that NaN is turned away along with zero and negative sizes.
  if (!(host_.stage.stageWidth() > 0) || !(host_.stage.stageHeight() > 0)) return;
  if (pinchZoom(*zoomall_, e, scalex_, kZoomCap)) edgePush(*zoomall_, screenW_, screenH_);
}

void DressupDocumentClass::beginPan() {
  // Drops the listener of an earlier press whose release never came, so only one waits at a time.
  panSubs_.clear();
  // Listens on the whole stage, so a release away from the dress-up stage still ends the pan.
  panSubs_.listen(host_.stage, ev::kTouchEnd, [this](Event&) { endPan(); });
  doPan();
}

void DressupDocumentClass::doPan() {
  if (!zoomall_ || zoomall_->scaleX() == scalex_) return;
  const double dx = host_.stage.stageWidth() - zoomall_->width();
  const double dy = host_.stage.stageHeight() - zoomall_->height();
  // The drag bounds hold the top left corner. Content 2160 wide on a 1080 stage gives dx = -1080,
  // so x may run from -1080 to 0 and no gap opens at the edges; narrower content gives a positive
  // dx and may move from 0 to dx.
  host_.input.startDrag(zoomall_, Rect{std::min(0.0, dx), std::min(0.0, dy), std::abs(dx), std::abs(dy)});
}

void DressupDocumentClass::endPan() {
  if (zoomall_ && host_.input.dragging() == zoomall_.get()) host_.input.stopDrag();
  panSubs_.clear();
}

void DressupDocumentClass::saveImage() {
  // A second tap during a save is ignored, as both saves would share one canvas, drawer and
  // encoder.
  if (saving_ || !zoomall_ || !canvas_ || !encoder_ || !drawer_) return;
  saving_ = true;
  if (savingView_) savingView_->setVisible(true);
  if (savingLabel_) savingLabel_->setVisible(true);
  // Filled afresh, so a picture never carries what an earlier save drew.
  canvas_->fill(kCanvasFill);
  // The scene is taken as it is at the tap; its pixels are filled over the next frames, then encoded.
  encodeListeners_ = {subs_.listen(*drawer_, ev::kComplete, [this](Event&) { onSnapshotDrawn(); })};
  if (!drawer_->start(*canvas_, *zoomall_, Matrix{}, kEncodeMsPerFrame)) {
    host_.trace(row_.prefix + ": the snapshot could not be drawn; nothing is saved");
    // A failed start sends no completion to rely on, so the shared ending is called directly to
    // take down the saving view and free the flag.
    onEncodeComplete(false);
  }
}

void DressupDocumentClass::onSnapshotDrawn() {
  // The drawer's listener is removed before the encoder's ids replace it in the list; otherwise
  // its id would be lost and each save would add another.
  for (ListenerId id : encodeListeners_) subs_.unlisten(id);
  const ListenerId done = subs_.listen(*encoder_, ev::kComplete, [this](Event&) { onEncodeComplete(true); });
  const ListenerId failed = subs_.listen(*encoder_, ev::kError, [this](Event&) { onEncodeComplete(false); });
  encodeListeners_ = {done, failed};
  if (!encoder_->start(*canvas_, kEncodeMsPerFrame)) {
    host_.trace(row_.prefix + ": the encoder would not start; nothing is saved");
    onEncodeComplete(false);
  }
}

// Every save that is not cancelled ends here, whether it worked or not, so the listeners, saving
// view and flag are reset in one place.
void DressupDocumentClass::onEncodeComplete(bool ok) {
  for (ListenerId id : encodeListeners_) subs_.unlisten(id);
  encodeListeners_.clear();
  if (!ok) {
    host_.trace(row_.prefix + ": encoding the snapshot failed; nothing is saved");
  } else if (host_.gallery.supportsAdd()) {
    const std::string prefix = row_.prefix;
    // Captures a copy of the prefix and the trace instead of this, so a late answer from the
    // gallery does not touch a movie that is gone.
    host_.gallery.add(*canvas_, [prefix, &trace = host_.trace](bool added, const std::string& path) {
      trace(prefix + (added ? ": snapshot saved to " + path : ": the gallery could not add the snapshot"));
    });
  }
  if (savingView_) savingView_->setVisible(false);
  if (savingLabel_) savingLabel_->setVisible(false);
  saving_ = false;
}

}  // namespace frk::theme
