/*
 * Keeps, for each category of a theme row, the stage children that can be worn and the index of
 * the current one. setUp has to run first, as it sizes both vectors; showStartLook then sets
 * visibility, and cycle moves on one entry per tap. Categories named by word are resolved through
 * the row, and unknown words are skipped.
 */
#include "theme_runtime/dressup_core.h"

#include "platform/loop/trace.h"

namespace frk::theme {

void DressupCore::setUp(const Container& stage) {
  lists_.assign(row_.categories.size(), {});
  indexes_.assign(row_.categories.size(), 0);
  for (std::size_t c = 0; c < row_.categories.size(); ++c) {
    for (const auto& name : row_.categories[c].items) {
      DisplayPtr child = stage.childByName(name);
      if (!child) trace_(row_.prefix + ": no item \"" + name + "\" on the dress-up stage; its slot stays empty");
      // A null is pushed too, so positions in the list stay those of the row's items.
      lists_[c].push_back(std::move(child));
    }
  }
}

void DressupCore::hideAll() {
  for (auto& list : lists_)
    for (auto& item : list)
      if (item) item->setVisible(false);
}

void DressupCore::showFirst() {
  // An empty first slot shows nothing; the next entry does not step in for it.
  for (auto& list : lists_)
    if (!list.empty() && list.front()) list.front()->setVisible(true);
}

void DressupCore::showStartLook() {
  hideAll();
  showFirst();
  for (const auto& word : row_.startLookHides) {
    const int c = row_.categoryIndex(word);
    if (c >= 0) show(static_cast<std::size_t>(c), false);
  }
}

DisplayObject* DressupCore::current(std::size_t category) const {
  // at() throws for a category outside the lists, while an empty list or slot gives nullptr.
  const auto& list = lists_.at(category);
  if (list.empty()) return nullptr;
  return list[indexes_[category]].get();
}

void DressupCore::show(std::size_t category, bool visible) {
  if (DisplayObject* item = current(category)) item->setVisible(visible);
}

void DressupCore::runCoupling(const Category& c, CouplingStep::When when) {
  for (const auto& step : c.coupling) {
    if (step.when != when) continue;
    const int other = row_.categoryIndex(step.category);
    if (other < 0) continue;
    show(static_cast<std::size_t>(other), step.action == CouplingStep::Action::Show);
  }
}

void DressupCore::cycle(std::size_t category) {
  if (category >= lists_.size()) return;
  const Category& c = row_.categories[category];
  // Before steps see the old index and After steps the new one, which matters if a step names this
  // same category.
  runCoupling(c, CouplingStep::When::Before);
  auto& list = lists_[category];
  if (!list.empty()) {
    show(category, false);
    auto& x = indexes_[category];
    // Wraps at the end: with 3 entries the index goes 0, 1, 2, 0.
    x = (x + 1 == list.size()) ? 0 : x + 1;
    show(category, true);
  }
  runCoupling(c, CouplingStep::When::After);
}

}  // namespace frk::theme
