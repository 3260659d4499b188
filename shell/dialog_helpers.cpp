/*
 * Finds the named parts of a dialog, sets their visibility and fonts, and tests or changes where
 * the dialog stands; a missing part ends in null or in no action.
 */
#include "shell/dialog_helpers.h"

namespace frk::shell {

std::shared_ptr<Container> childBox(const DisplayPtr& parent, const std::string& name) {
  // The cast gives null for a null parent too, so lookups can be nested without a check at each
  // level.
  auto c = std::dynamic_pointer_cast<Container>(parent);
  return c ? c->child<Container>(name) : nullptr;
}

std::shared_ptr<TextField> childText(const DisplayPtr& parent, const std::string& name) {
  auto c = std::dynamic_pointer_cast<Container>(parent);
  return c ? c->child<TextField>(name) : nullptr;
}

void showChild(const DisplayPtr& parent, const std::string& name, bool visible) {
  if (auto block = childBox(parent, name)) block->setVisible(visible);
}

void setFontKind(const std::shared_ptr<TextField>& field, l10n::FontKind font) {
  if (field) field->setEmbedFonts(font == l10n::FontKind::Embedded);
}

l10n::FontKind fontKindOf(std::string_view code) {
  return l10n::isSystemFontLanguage(code) ? l10n::FontKind::Device : l10n::FontKind::Embedded;
}

// An exact comparison: x must have been set from this same product, 400 for a width of 800.
bool onScreen(const DisplayObject& dialog, const ScreenMetrics& screen) { return dialog.x() == 0.5 * screen.width; }

void moveOffScreen(DisplayObject& dialog, const ScreenMetrics& screen) {
  dialog.setPosition(-2 * screen.width, -2 * screen.height);
}

}  // namespace frk::shell
