/*
 * Places the exit question on screen, wires its buttons once and reports opening, dismissal and
 * quitting through callbacks. Closing only moves the art away, so the same dialog is used again at
 * the next opening.
 */
#include "shell/exit_dialog.h"

#include "platform/display/clip.h"
#include "platform/loop/trace.h"
#include "shell/data/dialog_texts.h"
#include "shell/dialog_helpers.h"
#include "shell/shell_art_names.h"

namespace frk::shell {

namespace {
// The dialog's question and buttons sit in this box of its art.
DisplayPtr box(const DisplayPtr& dialog) { return childBox(dialog, names::kExitBox); }
}  // namespace

ExitDialog::ExitDialog(Needs needs) : n_(std::move(needs)) {}

bool ExitDialog::onScreen() const { return n_.dialog && shell::onScreen(*n_.dialog, n_.screen); }

void ExitDialog::writeTexts(const std::string& lang) {
  // A missing box gives null here, and the lookups below then find no fields to write.
  const DisplayPtr b = box(n_.dialog);
  const l10n::ExitTexts t = l10n::exitTexts(lang);
  const l10n::FontKind font = fontKindOf(lang);
  auto write = [font](const std::shared_ptr<TextField>& field, std::string_view s) {
    if (!field) return;
    setFontKind(field, font);
    field->setText(std::string(s));
  };
  write(childText(b, names::kDownloadTxt), t.question);
  write(childText(childBox(b, names::kNoButton), names::kExitNoLabel), t.no);
  write(childText(childBox(b, names::kYesButton), names::kExitYesLabel), t.yes);
}

void ExitDialog::createDialog() {
  const auto& dialog = n_.dialog;
  if (!dialog) return;
  n_.screen.scalingheight(*dialog, 0.35);
  // This x is the very value onScreen tests for, so another position would make an open dialog
  // count as closed.
  dialog->setPosition(0.5 * n_.screen.width, 0);
  if (n_.opened) n_.opened();
  // The listeners stay on the art after a dismissal; adding them at every opening would make one
  // tap run no() or yes() several times.
  if (!wired_) {
    wired_ = true;
    const DisplayPtr b = box(dialog);
    if (auto n = childBox(b, names::kNoButton)) n->addEventListener(ev::kClick, [this](Event&) { no(); });
    if (auto y = childBox(b, names::kYesButton)) y->addEventListener(ev::kClick, [this](Event&) { yes(); });
  }
  // Added after the opened callback, so the dialog lies above anything that callback put on the
  // root.
  n_.root.addChild(dialog);
}

void ExitDialog::no() {
  if (n_.dialog) moveOffScreen(*n_.dialog, n_.screen);
  if (n_.dismissed) n_.dismissed();
}

void ExitDialog::yes() {
  n_.trace("exit: the player closed the app");
  if (n_.dialog) moveOffScreen(*n_.dialog, n_.screen);
  if (n_.quit) n_.quit();
}

}  // namespace frk::shell
