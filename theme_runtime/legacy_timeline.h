#pragma once
// The older mermaid movie keeps its dress-up code on its main timeline's first frame: lists, counters,
// start look and cycling only. Its stage and buttons stay where the art puts them, and it answers no
// gesture and has no save.

#include "platform/display/clip.h"
#include "platform/loop/subscriptions.h"
#include "theme_runtime/dressup_core.h"

namespace frk::theme {

class LegacyTimeline : public ClipLogic {
 public:
  static constexpr const char* kClassName = "LegacyMermaidTimeline";

  // What the movie lacks is a line in `trace`.
  LegacyTimeline(Clip& root, const ThemeRow& row, Trace& trace);
  ~LegacyTimeline() override;

  void onFirstFrame();
  const DressupCore& core() const { return core_; }

 private:
  Clip& root_;
  Trace& trace_;
  DressupCore core_;
  Subscriptions subs_;
};

}  // namespace frk::theme
