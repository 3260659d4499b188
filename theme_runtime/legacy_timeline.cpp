/*
 * Binds an older movie's category buttons straight to DressupCore when its first frame runs, each
 * click cycling one category. Listeners are cleared at the start of every set-up, so a timeline
 * that returns to this frame does not cycle twice per tap.
 */
#include "theme_runtime/legacy_timeline.h"

#include "platform/loop/trace.h"
#include "themes/movie_contract.h"

namespace frk::theme {

LegacyTimeline::LegacyTimeline(Clip& root, const ThemeRow& row, Trace& trace)
    : root_(root), trace_(trace), core_(row, trace) {
  root_.addFrameScript(1, [this] { onFirstFrame(); });
}

LegacyTimeline::~LegacyTimeline() {
  subs_.clear();
  // The frame script captures this and must not outlive it.
  root_.addFrameScript(1, nullptr);
}

void LegacyTimeline::onFirstFrame() {
  subs_.clear();
  auto stage = root_.child<Container>(movie::kDressupStage);
  if (!stage) {
    trace_(core_.row().prefix + ": the legacy movie has no dress-up stage");
    return;
  }
  core_.setUp(*stage);
  core_.showStartLook();
  const auto& cats = core_.row().categories;
  for (std::size_t c = 0; c < cats.size(); ++c) {
    // A missing button is logged and the others still work.
    if (auto b = root_.childByName(cats[c].button)) subs_.listen(*b, ev::kClick, [this, c](Event&) { core_.cycle(c); });
    else trace_(core_.row().prefix + ": the legacy movie has no \"" + cats[c].button + "\"");
  }
}

}  // namespace frk::theme
