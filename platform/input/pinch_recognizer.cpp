/*
 * Pairs the primary finger with one other and turns changes in their distance into gesture events.
 * pointerDown opens pinch_, pointerMove measures each distance against the last, and finish closes
 * the pair on a release or a cancellation. Synthetic pinches skip pinch_ and go straight to
 * notify.
 */
#include "platform/input/pinch_recognizer.h"

#include <cmath>

#include "platform/input/tree_path.h"

namespace frk {

namespace {
Point midpoint(Point a, Point b) { return {(a.x + b.x) / 2, (a.y + b.y) / 2}; }
bool usable(double d) { return std::isfinite(d) && d > 0; }
}  // namespace

PinchRecognizer::PinchRecognizer(InputManager& input, const DisplayPtr& target)
    : input_(input), target_(target), registration_(input.observe(*this)) {}

PinchRecognizer::~PinchRecognizer() { registration_.reset(); }

bool PinchRecognizer::takesTouchesNow() const {
  const DisplayPtr t = target_.lock();
  return t && shownOn(*t, input_.stage());
}

const DisplayObject* PinchRecognizer::pinchTarget() const { return takesTouchesNow() ? target_.lock().get() : nullptr; }

void PinchRecognizer::pointerDown(int id, Point stagePt, bool primary) {
  if (primary || pinch_) return;
  const auto first = input_.primaryId();
  // Only the first finger's press target is tested; the second may land outside the target.
  if (!first || !takesTouchesNow() || !isWithin(input_.pressTarget(), target_.lock().get())) return;
  const auto firstAt = input_.pointerPosition(*first);
  if (!firstAt) return;
  const double d = pointDistance(*firstAt, stagePt);
  pinch_ = Pinch{*first, id, *firstAt, stagePt, usable(d) ? d : 0, false};
}

void PinchRecognizer::pointerMove(int id, Point stagePt, bool) {
  if (!pinch_ || (id != pinch_->first && id != pinch_->second)) return;
  (id == pinch_->first ? pinch_->a : pinch_->b) = stagePt;
  const double d = pointDistance(pinch_->a, pinch_->b);
  // An unusable distance leaves lastDistance alone, so the next usable one still reports the whole
  // change.
  if (!usable(d) || d == pinch_->lastDistance) return;
  if (pinch_->lastDistance == 0) {  // the fingers started on one spot: this is the first real distance
    pinch_->lastDistance = d;
    return;
  }
  // Factors multiply up: 100 to 120 gives 1.2, then 120 to 90 gives 0.75, together 0.9 or 90/100.
  const double scale = d / pinch_->lastDistance;
  pinch_->lastDistance = d;
  const GesturePhase phase = pinch_->began ? GesturePhase::Changed : GesturePhase::Began;
  if (!pinch_->began) input_.cancelClick();  // a pinch is not a tap
  pinch_->began = true;
  notify(phase, scale, midpoint(pinch_->a, pinch_->b));
}

void PinchRecognizer::pointerUp(int id, Point stagePt, bool) {
  if (!pinch_ || (id != pinch_->first && id != pinch_->second)) return;
  (id == pinch_->first ? pinch_->a : pinch_->b) = stagePt;
  finish();
}

void PinchRecognizer::pointersCancelled() { finish(); }

void PinchRecognizer::finish() {
  if (!pinch_) return;
  const bool began = pinch_->began;
  const Point centre = midpoint(pinch_->a, pinch_->b);
  // Cleared before the event goes out, so a listener sees tracking() false and nothing here is
  // touched afterwards.
  pinch_.reset();
  // A pair that never sent Began ends silently.
  if (began) notify(GesturePhase::Ended, 1, centre);
}

void PinchRecognizer::syntheticPinch(GesturePhase phase, double scale, Point centre) { notify(phase, scale, centre); }

void PinchRecognizer::notify(GesturePhase phase, double scale, Point centre) {
  // Last thing done: a listener may destroy this recogniser.
  GestureEvent e(phase, scale, centre.x, centre.y);
  dispatchEvent(e);
}

}  // namespace frk
