#pragma once
// The heart of every dress-up movie: one item list and one current item index per category, the start
// look and the cycle step with its coupling steps. The full runtime and the legacy movie share it.

#include <cstddef>
#include <vector>

#include "platform/display/container.h"
#include "platform/loop/trace.h"
#include "themes/theme_row.h"

namespace frk::theme {

class DressupCore {
 public:
  // What the movie lacks is a line in `trace`.
  DressupCore(const ThemeRow& row, Trace& trace) : row_(row), trace_(trace) {}

  // Every index back to 0 and each list rebuilt from the stage's children by name (the first child of
  // that name). A name with no child leaves an empty slot: it is logged once here, shows nothing, and
  // the list keeps its length so cycling still counts every entry.
  void setUp(const Container& stage);

  // The start look: every entry hidden, then the first entry of every list shown, then the row's
  // start-look hides (which leave their index at 0).
  void showStartLook();
  void hideAll();
  void showFirst();

  // One tap on a category's button: its coupling steps and its own cycle step, in the row's order.
  void cycle(std::size_t category);

  std::size_t categoryCount() const { return lists_.size(); }
  std::size_t index(std::size_t category) const { return indexes_.at(category); }
  const std::vector<DisplayPtr>& list(std::size_t category) const { return lists_.at(category); }
  // The entry a category currently wears (nullptr for an empty slot).
  DisplayObject* current(std::size_t category) const;
  const ThemeRow& row() const { return row_; }

 private:
  void show(std::size_t category, bool visible);
  void runCoupling(const Category& c, CouplingStep::When when);

  const ThemeRow& row_;
  Trace& trace_;
  std::vector<std::vector<DisplayPtr>> lists_;
  std::vector<std::size_t> indexes_;
};

}  // namespace frk::theme
