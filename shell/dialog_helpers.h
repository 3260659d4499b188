#pragma once
// Small helpers of the shell's dialogs: their named parts looked up, their texts written in the font kind
// of the language, and where a dialog stands. A dialog is on screen exactly when its x is half the screen
// width; a dismissed one waits at (-2 width, -2 height).

#include <memory>
#include <string>

#include "platform/display/container.h"
#include "platform/display/screen_metrics.h"
#include "platform/display/text_field.h"
#include "shell/data/languages.h"

namespace frk::shell {

// The child container (text field) of that name; nullptr if the parent is no container or lacks it.
std::shared_ptr<Container> childBox(const DisplayPtr& parent, const std::string& name);
std::shared_ptr<TextField> childText(const DisplayPtr& parent, const std::string& name);
// Shows or hides the child container of that name, if there is one.
void showChild(const DisplayPtr& parent, const std::string& name, bool visible);
// Device fonts for the languages that need them, the art's embedded font for the others.
void setFontKind(const std::shared_ptr<TextField>& field, l10n::FontKind font);
l10n::FontKind fontKindOf(std::string_view code);

bool onScreen(const DisplayObject& dialog, const ScreenMetrics& screen);
void moveOffScreen(DisplayObject& dialog, const ScreenMetrics& screen);

}  // namespace frk::shell
