/*
 * Keeps three things in step for a subtree: the ordered child list, each child's back pointer to
 * its parent, and the number of ticking clips that every ancestor carries. A child enters through
 * addChildAt and leaves through removeChildAt; both update the list, the pointer and the count
 * first and dispatch their event last, so listeners see the finished tree. Reordering under the
 * same parent touches neither counts nor events. Bounds are gathered by recursion, with the
 * transform growing at each level.
 */
#include "platform/display/container.h"

#include <algorithm>

namespace frk {

namespace {
int tickingIn(const DisplayObject& o) {
  auto* c = dynamic_cast<const Container*>(&o);
  return c ? c->tickingClips() : 0;
}
}  // namespace

Container::~Container() {
  // parent_ is a raw pointer, so a child still held elsewhere would otherwise point at a destroyed
  // container.
  for (const auto& c : children_) c->parent_ = nullptr;
}

void Container::adopt(const DisplayPtr& child) {
  // Going through the old parent's removeChild lowers its tick counts and dispatches the removed
  // event before the child is inserted here.
  if (child->parent_ && child->parent_ != this) child->parent_->removeChild(child.get());
}

DisplayObject* Container::addChild(DisplayPtr child) { return addChildAt(std::move(child), children_.size()); }

// By value: the copy keeps the child alive while it leaves its place in a children list, which the
// caller's reference may point into.
// NOLINTNEXTLINE(performance-unnecessary-value-param)
DisplayObject* Container::addChildAt(DisplayPtr child, std::size_t index) {
  if (!child || child.get() == this) return nullptr;
  // A node cannot become a child of its own descendant.
  if (auto* asContainer = dynamic_cast<Container*>(child.get()); asContainer && asContainer->contains(this))
    return nullptr;
  if (child->parent_ == this) {
    const int at = childIndex(child.get());
    children_.erase(children_.begin() + at);
    // The index applies to the list without the child. With [A, B, C], addChild(A) passes 3, which
    // is clamped to 2 after the erase and gives [B, C, A].
    index = std::min(index, children_.size());
    children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(index), child);
    changed();
    return child.get();
  }
  adopt(child);
  index = std::min(index, children_.size());
  children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(index), child);
  child->parent_ = this;
  // The child brings the count of its whole subtree, which this node and all its ancestors take
  // over in one step.
  if (const int t = tickingIn(*child)) countTicking(t);
  changed();
  Event added(ev::kAdded);
  child->dispatchEvent(added);
  return child.get();
}

bool Container::removeChild(const DisplayObject* child) {
  const int at = childIndex(child);
  if (at < 0) return false;
  removeChildAt(static_cast<std::size_t>(at));
  return true;
}

DisplayPtr Container::removeChildAt(std::size_t index) {
  if (index >= children_.size()) return nullptr;
  // This copy keeps the child alive once the list has let go of it, through the event and up to
  // the return.
  DisplayPtr child = children_[index];
  children_.erase(children_.begin() + static_cast<std::ptrdiff_t>(index));
  child->parent_ = nullptr;
  if (const int t = tickingIn(*child)) countTicking(-t);
  changed();
  Event removed(ev::kRemoved);
  child->dispatchEvent(removed);
  return child;
}

void Container::removeChildren() {
  while (!children_.empty()) removeChildAt(children_.size() - 1);
}

DisplayPtr Container::childByName(const std::string& name) const {
  for (const auto& c : children_)
    if (c->name() == name) return c;
  return nullptr;
}

DisplayPtr Container::findDescendant(const std::function<bool(const DisplayObject&)>& pred) const {
  for (const auto& c : children_) {
    if (pred(*c)) return c;
    if (auto* sub = dynamic_cast<const Container*>(c.get()))
      if (auto hit = sub->findDescendant(pred)) return hit;
  }
  return nullptr;
}

int Container::childIndex(const DisplayObject* child) const {
  for (std::size_t i = 0; i < children_.size(); ++i)
    if (children_[i].get() == child) return static_cast<int>(i);
  return -1;
}

bool Container::setChildIndex(const DisplayObject* child, std::size_t index) {
  const int at = childIndex(child);
  if (at < 0) return false;
  DisplayPtr keep = children_[static_cast<std::size_t>(at)];
  children_.erase(children_.begin() + at);
  // As in addChildAt, the index counts positions after the child has been taken out, and a too
  // large one means the top.
  index = std::min(index, children_.size());
  children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(index), keep);
  changed();
  return true;
}

bool Container::contains(const DisplayObject* o) const {
  // Climbs from `o` to the root, so the cost is the depth of `o` and not the size of this subtree;
  // null gives false.
  for (const DisplayObject* n = o; n; n = n->parent())
    if (n == this) return true;
  return false;
}

void Container::countTicking(int delta) {
  for (Container* n = this; n; n = n->parent_) n->ticking_ += delta;
}

void Container::addChildBounds(const Matrix& toSpace, std::optional<Rect>& acc) const {
  for (const auto& c : children_) {
    // The child's own transform comes first, then the one from this container; the product is
    // passed down as the grandchildren's `toSpace`.
    const Matrix m = c->matrix().then(toSpace);
    if (auto own = c->ownBounds()) {
      const Rect r = m.mapRect(*own);
      acc = acc ? acc->united(r) : r;
    }
    c->addChildBounds(m, acc);
  }
}

}  // namespace frk
