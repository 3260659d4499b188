#include "theme_runtime/stage_moves.h"

#include <algorithm>
#include <cmath>

#include "platform/display/container.h"
#include "platform/events/event.h"

namespace frk::theme {

namespace {
constexpr double kPushStep = 0.1;

bool finite(double v) { return std::isfinite(v); }
bool positive(double v) { return std::isfinite(v) && v > 0; }

// The edge push moves a coordinate in 0.1 steps until it passes a limit; this reaches the same end
// position directly, so huge distances cost nothing.
// Far out, 0.1 is below the numbers' precision and the steps go astray: such a push lands on the limit.
double pushDownTo(double v, double limit) {  // while v > limit: v -= 0.1
  if (!(v > limit)) return v;
  v -= std::ceil((v - limit) / kPushStep) * kPushStep;
  if (v > limit) v -= kPushStep;
  return v <= limit && v > limit - kPushStep ? v : limit;
}
double pushUpTo(double v, double limit) {  // while v < limit: v += 0.1
  if (!(v < limit)) return v;
  v += std::ceil((limit - v) / kPushStep) * kPushStep;
  if (v < limit) v += kPushStep;
  return v >= limit && v < limit + kPushStep ? v : limit;
}
}  // namespace

bool pinchZoom(DisplayObject& stage, const GestureEvent& e, double fitScale, double cap) {
  const double g = e.scale, s = stage.scaleX();
  if (!positive(g) || !positive(s) || !positive(fitScale)) return false;
  const Container* parent = stage.parent();
  const Point p = parent ? parent->globalToLocal({e.stageX, e.stageY}) : Point{e.stageX, e.stageY};
  if (!finite(p.x) || !finite(p.y)) return false;

  double target = s * std::max(fitScale / s, std::min(g, cap / s));
  // Clamped on the absolute scale, so that closing the fingers lands exactly on the fit scale (the pan
  // test compares against it) and drift can never pass the cap.
  target = std::clamp(target, fitScale, std::max(fitScale, cap));
  const double f = target / s;
  stage.setScaleX(target);
  stage.setScaleY(stage.scaleY() * f);
  stage.setPosition(p.x + (stage.x() - p.x) * f, p.y + (stage.y() - p.y) * f);
  return true;
}

void edgePush(DisplayObject& stage, double screenW, double screenH) {
  double x = stage.x(), y = stage.y();
  // The size from the stage's own bounds and scale: measured where it stands, a stage pushed far out
  // would lose its size to the precision of its position.
  const Rect own = stage.getBounds(&stage);
  const double w = own.w * std::abs(stage.scaleX()), h = own.h * std::abs(stage.scaleY());
  if (!finite(x) || !finite(y) || !finite(w) || !finite(h)) return;
  x = pushDownTo(x, 0);
  y = pushDownTo(y, 0);
  x = pushUpTo(x, screenW - w);
  y = pushUpTo(y, screenH - h);
  stage.setPosition(x, y);
}

}  // namespace frk::theme
