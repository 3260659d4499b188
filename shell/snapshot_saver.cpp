/*
 * Saves the theme movie's dress-up stage by two routes, both of which need the gallery permission
 * first. The overlay route runs save_image, removeSaving, showResult and removeSavePopUp, linked
 * by timers and the gallery's callback, with one OverlaySave carrying that save's pop-up through
 * all four. The PNG route draws into the one bitmap member, starts the encoder and ends in
 * encodeCompleteHandler on success and failure alike. Both routes look the movie up in the shared
 * CurrentTheme when they need it, so each tests for a movie or stage that is not there.
 */
#include "shell/snapshot_saver.h"

#include <cmath>

#include "platform/display/clip.h"
#include "platform/display/text_field.h"
#include "platform/loop/trace.h"
#include "platform/render/draw.h"
#include "platform/services/gallery.h"
#include "platform/services/png_encoder.h"
#include "shell/art_symbols.h"
#include "shell/current_theme.h"
#include "shell/shell_art_names.h"
#include "themes/design_size.h"
#include "themes/movie_contract.h"

namespace frk::shell {

// One is made for each overlay save and kept alive by the lambdas that capture it, so saves that
// overlap each remove their own pop-up.
struct SnapshotSaver::OverlaySave {
  DisplayPtr popup;
};

namespace {
// Looks inside the pop-up's "Saving" child, not in the pop-up itself. A missing pop-up, a missing
// inner clip or an unknown name gives null, which the callers test.
DisplayPtr savingChild(const DisplayPtr& popup, const std::string& name) {
  auto box = std::dynamic_pointer_cast<Container>(popup);
  auto inner = box ? box->child<Container>(names::kSavingSpinner) : nullptr;
  return inner ? inner->childByName(name) : nullptr;
}
}  // namespace

SnapshotSaver::SnapshotSaver(Needs needs)
    : n_(needs),
      myBitmapData_(theme::kDesignSize.width, theme::kDesignSize.height, true, 0x00000000),
      encoder_(std::make_unique<PngEncoder>(n_.trace)) {}

SnapshotSaver::~SnapshotSaver() {
  *alive_ = false;
  // An encode spans several frames, so one may still be running when the saver goes.
  encoder_->cancel();
}

bool SnapshotSaver::permitted() const { return n_.gallery.permissionStatus() == "granted"; }

bool SnapshotSaver::encoding() const { return encoder_->busy(); }

// The old listener goes first, so one button at most is armed. Passing null disarms. The button is
// held weakly, so the saver does not keep it alive after the theme has dropped it.
void SnapshotSaver::armSaveButton(const DisplayPtr& button) {
  if (auto old = saveBtn_.lock(); old && saveListener_) old->removeEventListener(ev::kClick, saveListener_);
  saveBtn_ = button;
  saveListener_ = button ? button->addEventListener(ev::kClick, [this](Event&) { save_image(); }) : 0;
}

void SnapshotSaver::save_image() {
  if (!permitted()) {
    n_.gallery.requestPermission();
    return;
  }
  auto save = std::make_shared<OverlaySave>();
  // The snapshot is scheduled before the pop-up is made, so a missing pop-up symbol does not stop
  // the save.
  subs_.timeout(kStepMs, [this, save] { removeSaving(save); });

  save->popup = n_.symbols.make(names::kSavingPopup);
  if (save->popup) {
    save->popup->setName(names::kSavingPopup);
    n_.root.addChild(save->popup);
    ++popups_;
    n_.screen.scalingwidth(*save->popup, 1.01);
    save->popup->setPosition(n_.screen.width / 2, n_.screen.height / 2);
    if (auto line = savingChild(save->popup, names::kSavedCaption)) line->setVisible(false);
  }
  // Until the snapshot is taken, taps on the save button do nothing.
  if (auto btn = saveBtn_.lock(); btn && saveListener_) {
    btn->removeEventListener(ev::kClick, saveListener_);
    saveListener_ = 0;
  }
}

// Takes the snapshot and re-arms the button; the pop-up itself stays until removeSavePopUp. The
// movie is looked up now, a second after the tap, and may have gone in the meantime.
void SnapshotSaver::removeSaving(const std::shared_ptr<OverlaySave>& save) {
  ClipPtr movie = n_.theme.mcExt;
  DisplayPtr stage = movie ? movie->childByName(theme::movie::kDressupStage) : nullptr;
  const int w = static_cast<int>(n_.screen.width);
  const int h = stage ? static_cast<int>(stage->height()) : 0;
  // Opaque white shows wherever the stage draws nothing. Without a stage the height is 0, and the
  // tests below report the missing stage before they look at the size.
  auto bitmap = std::make_shared<BitmapData>(w, h, true, 0xFFFFFFFF);
  if (stage && bitmap->valid()) drawInto(*bitmap, *stage, n_.trace, Matrix{});

  // Re-arms only when nothing is armed: if armSaveButton ran during the wait, its listener is
  // already in place and a second one would save twice for each tap.
  if (auto btn = saveBtn_.lock(); btn && !saveListener_)
    saveListener_ = btn->addEventListener(ev::kClick, [this](Event&) { save_image(); });

  Gallery& gallery = n_.gallery;
  if (!stage) {
    n_.trace("save: there is no dress-up stage to save");
    showResult(save, false);
  } else if (!bitmap->valid()) {
    n_.trace("save: the dress-up stage is " + std::to_string(w) + " x " + std::to_string(h) +
             " pixels; a picture is at most " + std::to_string(BitmapData::kMaxSide) + " pixels a side");
    showResult(save, false);
  } else if (!gallery.supportsAdd() || !permitted()) {
    n_.trace("save: the gallery cannot take pictures here");
    showResult(save, false);
  } else {
    // "Image Saved" only once the gallery has really stored the picture.
    std::weak_ptr<bool> alive = alive_;
    gallery.add(*bitmap, [this, alive, save](bool ok, const std::string& path) {
      // The gallery may answer after the saver is destroyed; the weak pointer has then expired and
      // no member is touched.
      if (alive.expired()) return;
      n_.trace(ok ? "save: picture added as " + path : std::string("save: the gallery could not add the picture"));
      showResult(save, ok);
    });
  }
}

void SnapshotSaver::showResult(const std::shared_ptr<OverlaySave>& save, bool added) {
  if (auto line = std::dynamic_pointer_cast<TextField>(savingChild(save->popup, names::kSavedCaption))) {
    line->setText(added ? kSavedText : kNotSavedText);
    line->setVisible(true);
  }
  if (auto caption = savingChild(save->popup, names::kCaption)) caption->setVisible(false);
  if (auto spinner = savingChild(save->popup, names::kSpinnerDots)) spinner->setVisible(false);
  subs_.timeout(kStepMs, [this, save] { removeSavePopUp(save); });
}

void SnapshotSaver::removeSavePopUp(const std::shared_ptr<OverlaySave>& save) {
  // The count drops only if the pop-up is still on the display, so one save cannot lower it twice.
  if (save->popup && save->popup->parent()) {
    save->popup->parent()->removeChild(save->popup.get());
    --popups_;
  }
  save->popup.reset();
}

void SnapshotSaver::saveImage(const DisplayPtr& button) {
  if (!permitted()) {
    n_.gallery.requestPermission();
    return;
  }
  // One PNG save at a time, because the bitmap and the listener list are shared by all of them.
  if (encoder_->busy() || !button) return;
  ClipPtr movie = n_.theme.mcExt;
  DisplayPtr stage = movie ? movie->childByName(theme::movie::kDressupStage) : nullptr;
  if (!stage) {
    n_.trace("save: the theme movie has no dress-up stage");
    return;
  }
  // Until this save completes, further taps on the button find the encoder busy and do nothing.
  auto show = [](const DisplayPtr& o) {
    if (o) o->setVisible(true);
  };
  DisplayPtr view = movie->childByName(theme::movie::kSavingView),
             label = movie->childByName(theme::movie::kSavingLabel);
  show(view);
  show(label);
  // The last child index is the topmost. The label is raised after the view, so under a common
  // parent it ends above it.
  if (view && view->parent()) view->parent()->setChildIndex(view.get(), view->parent()->numChildren() - 1);
  if (label && label->parent()) label->parent()->setChildIndex(label.get(), label->parent()->numChildren() - 1);

  encoderListeners_.push_back(subs_.listen(*encoder_, ev::kProgress, [this](Event& e) {
    if (auto* p = e.as<ProgressEvent>()) encodeProgressHandler(double(p->loaded), double(p->total));
  }));
  encoderListeners_.push_back(subs_.listen(*encoder_, ev::kComplete, [this](Event&) { encodeCompleteHandler(true); }));
  encoderListeners_.push_back(subs_.listen(*encoder_, ev::kError, [this](Event&) { encodeCompleteHandler(false); }));

  // Cleared first, so a picture never carries what an earlier save drew around a smaller stage.
  myBitmapData_.fill(0x00000000);
  drawInto(myBitmapData_, *stage, n_.trace, Matrix{});
  // A refused start is finished here by hand, which removes the three listeners and hides the view
  // and label again.
  if (!encoder_->start(myBitmapData_, kEncodeMsPerFrame)) encodeCompleteHandler(false);
}

void SnapshotSaver::encodeProgressHandler(double done, double total) {
  // Rounded down, so 2 of 3 is logged as 66%; a total of 0 is skipped to avoid the division.
  if (total > 0) n_.trace("save: encoded " + std::to_string(static_cast<int>(std::floor(100 * done / total))) + "%");
}

void SnapshotSaver::encodeCompleteHandler(bool ok) {
  // Without this the next save would add three more listeners and handle each event twice.
  for (ListenerId id : encoderListeners_) subs_.unlisten(id);
  encoderListeners_.clear();
  Gallery& gallery = n_.gallery;
  if (!ok) {
    n_.trace("save: encoding failed; no picture was added");
  } else if (gallery.supportsAdd() && permitted()) {
    // The callback captures the trace alone and not the saver, so it needs no alive check.
    gallery.add(myBitmapData_, [&trace = n_.trace](bool added, const std::string& path) {
      trace(added ? "save: picture added as " + path : std::string("save: the gallery could not add the picture"));
    });
  }
  if (ClipPtr movie = n_.theme.mcExt) {
    if (auto v = movie->childByName(theme::movie::kSavingView)) v->setVisible(false);
    if (auto l = movie->childByName(theme::movie::kSavingLabel)) l->setVisible(false);
  }
}

}  // namespace frk::shell
