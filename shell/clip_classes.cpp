/*
 * Holds the scripts of two animated clips, which registerShellClipClasses makes available under
 * their class names. Each constructor puts a script that captures this on frame 1, so each
 * destructor has to take it off again.
 */
#include "shell/clip_classes.h"

#include "platform/movie/logic_registry.h"
#include "shell/shell_art_names.h"

namespace frk::shell {

BusyIndicator::BusyIndicator(Clip& clip) : clip_(clip) {
  clip_.addFrameScript(1, [this] {
    // Part n starts at kStartFrames[n - 1], so a12 starts at 65; a missing part is skipped.
    for (int n = 12; n >= 1; --n)
      if (auto part = clip_.child<Clip>(names::busyPart(n))) part->gotoAndPlay(kStartFrames[n - 1]);
  });
}

BusyIndicator::~BusyIndicator() { clip_.addFrameScript(1, nullptr); }

SavingSpinner::SavingSpinner(Clip& clip) : clip_(clip) {
  clip_.addFrameScript(1, [this] {
    // Entering frame 1 again would otherwise add a second listener and double the turning speed.
    subs_.clear();
    subs_.onFrame([this] {
      if (auto spinner = clip_.childByName(names::kSpinnerDots))
        spinner->setRotation(spinner->rotation() + kDegreesPerFrame);
    });
  });
}

SavingSpinner::~SavingSpinner() {
  subs_.clear();
  clip_.addFrameScript(1, nullptr);
}

void registerShellClipClasses(LogicRegistry& registry) {
  registry.add(BusyIndicator::kClassName, "",
               [](Clip& c, const MovieLibrary&) { return std::make_unique<BusyIndicator>(c); });
  registry.add(SavingSpinner::kClassName, "",
               [](Clip& c, const MovieLibrary&) { return std::make_unique<SavingSpinner>(c); });
}

}  // namespace frk::shell
