#include "tools/artgen/shell_layout.h"

#include <algorithm>

#include "shell/shell_art_names.h"
#include "tools/artkit/text.h"

namespace frk::artgen {

namespace names = shell::names;

TextFieldPtr wrappedText(std::string name, std::string text, double size, art::Argb colour, double width, int lines,
                         bool embedded, bool bold) {
  auto t = art::makeText(std::move(name), std::move(text), size, colour, width, TextAlign::Center, embedded, bold);
  t->setMultiline(true);
  t->setWordWrap(true);
  t->setBoxSize(width, art::textBoxHeight(size, lines));
  return t;
}

void addNoYesButtons(Container& box, double w, double h, const ButtonPair& p) {
  auto no = art::makeTextButton(names::kNoButton, p.noLabel, p.bw, p.bh, p.no, p.noLabel);
  no->setPosition(p.inset, h - p.fromBottom);
  box.addChild(no);
  auto yes = art::makeTextButton(names::kYesButton, p.yesLabel, p.bw, p.bh, p.yes, p.yesLabel);
  yes->setPosition(w - p.inset - p.bw, h - p.fromBottom);
  box.addChild(yes);
}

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
