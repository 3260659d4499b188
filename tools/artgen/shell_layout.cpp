#include "tools/artgen/shell_layout.h"

#include <algorithm>

namespace frk::artgen {

void fitInto(DisplayObject& art, const Rect& box) {
  const auto b = art.boundsIn(&art);
  if (!b || b->w <= 0 || b->h <= 0) return;
  const double k = std::min(box.w / b->w, box.h / b->h);
  art.setScale(k);
  art.setPosition(box.x + (box.w - b->w * k) / 2 - b->x * k, box.y + (box.h - b->h * k) / 2 - b->y * k);
}

void shiftChildren(Container& c, double dx, double dy) {
  for (const auto& child : c.children()) child->setPosition(child->x() + dx, child->y() + dy);
}

void originAtCentre(Container& c) {
  if (const auto b = c.boundsIn(&c)) shiftChildren(c, -(b->x + b->w / 2), -(b->y + b->h / 2));
}

void originAtTopCentre(Container& c) {
  if (const auto b = c.boundsIn(&c)) shiftChildren(c, -(b->x + b->w / 2), -b->y);
}

}  // namespace frk::artgen
