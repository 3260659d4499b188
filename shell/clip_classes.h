#pragma once
// Clip classes of the shell's art: logic compiled into the app that its symbols bind to by name. The
// busy indicator also occurs in theme movies' art.

#include "platform/display/clip.h"
#include "platform/loop/subscriptions.h"
#include "shell/shell_art_names.h"

namespace frk {
class LogicRegistry;
}

namespace frk::shell {

// Twelve child animations a1..a12, each started from its own frame when the indicator's first frame is
// entered, so that the ring runs staggered.
class BusyIndicator : public ClipLogic {
 public:
  static constexpr const char* kClassName = names::kBusyIndicatorClass;
  // Start frames of a1..a12 (no child starts at 15 or 55).
  static constexpr int kStartFrames[12] = {1, 5, 10, 20, 25, 30, 35, 40, 45, 50, 60, 65};
  explicit BusyIndicator(Clip& clip);
  ~BusyIndicator() override;

 private:
  Clip& clip_;
};

// Turns its spinner `sq4q` by -7 degrees on every frame from its first frame on, shown or not.
class SavingSpinner : public ClipLogic {
 public:
  static constexpr const char* kClassName = names::kSavingSpinnerClass;
  static constexpr double kDegreesPerFrame = -7;
  explicit SavingSpinner(Clip& clip);
  ~SavingSpinner() override;

 private:
  Clip& clip_;
  Subscriptions subs_;
};

void registerShellClipClasses(LogicRegistry& registry);

}  // namespace frk::shell
