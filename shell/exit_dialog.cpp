#include "shell/exit_dialog.h"

#include "platform/display/container.h"
#include "platform/display/text_field.h"
#include "platform/loop/trace.h"
#include "platform/services/application.h"
#include "shell/dialog_texts.h"
#include "shell/frockora.h"
#include "shell/shell_art_names.h"

namespace frk::shell {

namespace {
std::shared_ptr<Container> box(const DisplayPtr& dialog) {
  auto d = std::dynamic_pointer_cast<Container>(dialog);
  return d ? d->child<Container>(names::kExitBox) : nullptr;
}
std::shared_ptr<Container> sub(const std::shared_ptr<Container>& parent, const std::string& name) {
  return parent ? parent->child<Container>(name) : nullptr;
}
std::shared_ptr<TextField> text(const std::shared_ptr<Container>& parent, const std::string& name) {
  return parent ? parent->child<TextField>(name) : nullptr;
}
void showBlock(const DisplayPtr& dialog, const std::string& name, bool visible) {
  if (auto block = sub(std::dynamic_pointer_cast<Container>(dialog), name)) block->setVisible(visible);
}
}  // namespace

ExitDialog::ExitDialog(Frockora& shell) : shell_(shell) {}

bool ExitDialog::onScreen() const {
  const auto& d = shell_.art().containerMoreApp1;
  return d && Frockora::onScreen(*d);
}

void ExitDialog::writeTexts(const std::string& lang) {
  auto b = box(shell_.art().containerMoreApp1);
  const ExitTexts t = exitTexts(lang);
  const bool device = isSystemFontLanguage(lang);
  auto write = [device](const std::shared_ptr<TextField>& field, std::string_view s) {
    if (!field) return;
    field->setEmbedFonts(!device);
    field->setText(std::string(s));
  };
  write(text(b, names::kDownloadTxt), t.question);
  write(text(sub(b, names::kNoButton), names::kExitNoLabel), t.no);
  write(text(sub(b, names::kYesButton), names::kExitYesLabel), t.yes);
}

void ExitDialog::createDialog() {
  auto& art = shell_.art();
  const auto& dialog = art.containerMoreApp1;
  if (!dialog) return;
  Frockora::scalingheight(*dialog, 0.35);
  dialog->setPosition(0.5 * Frockora::_width, 0);
  if (art.adcover) art.adcover->setVisible(false);
  showBlock(art.containerMoreApp, names::kAppName1, false);
  showBlock(art.containerMoreApp, names::kAppName2, false);
  if (!wired_) {
    wired_ = true;
    auto b = box(dialog);
    if (auto n = sub(b, names::kNoButton)) n->addEventListener(ev::kClick, [this](Event&) { no(); });
    if (auto y = sub(b, names::kYesButton)) y->addEventListener(ev::kClick, [this](Event&) { yes(); });
  }
  shell_.root().addChild(dialog);
}

void ExitDialog::no() {
  auto& art = shell_.art();
  if (art.containerMoreApp1) Frockora::moveOffScreen(*art.containerMoreApp1);
  shell_.state().backKey1 = false;
  const bool device = isSystemFontLanguage(shell_.state()._lang);
  showBlock(art.containerMoreApp, device ? names::kAppName2 : names::kAppName1, true);
}

void ExitDialog::yes() {
  trace("exit: the player closed the app");
  if (const auto& d = shell_.art().containerMoreApp1) Frockora::moveOffScreen(*d);
  shell_.services().app.exit(0);
}

}  // namespace frk::shell
