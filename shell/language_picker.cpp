/*
 * Settles which language the shell uses and fills the catalogue's display names to match, then
 * offers the same choice through a drop-down. A pick writes the shared language string and asks
 * for the home grid to be rebuilt, after which the picker is lifted back to the top.
 */
#include "shell/language_picker.h"

#include <algorithm>

#include "platform/display/clip.h"
#include "platform/loop/trace.h"
#include "shell/art_symbols.h"
#include "shell/catalogue.h"
#include "shell/controls/drop_down.h"
#include "shell/controls/drop_down_art.h"
#include "shell/data/languages.h"
#include "shell/data/theme_names.h"
#include "shell/shell_analytics.h"
#include "shell/shell_art_names.h"

namespace frk::shell {

// Places of 2, 0 and 1 give the header, the row with place 1, then the row with place 2; a place
// of 0 keeps a language out.
DropDownRows languageRows() {
  std::vector<const l10n::LanguageRow*> offered;
  for (const auto& row : l10n::kLanguages)
    if (row.pickerPlace > 0) offered.push_back(&row);
  std::ranges::sort(offered, {}, &l10n::LanguageRow::pickerPlace);
  DropDownRows out{std::make_shared<DropDownRow>(DropDownRow{kPickerHeader, "", nullptr})};
  for (const auto* row : offered)
    out.push_back(
        std::make_shared<DropDownRow>(DropDownRow{std::string(row->pickerLabel), std::string(row->code), nullptr}));
  return out;
}

LanguagePicker::LanguagePicker(Needs needs) : n_(std::move(needs)) {}

LanguagePicker::~LanguagePicker() = default;

void LanguagePicker::chooseLanguage() {
  // Logged before the fallback below, so the event carries the code as it came in and not the "en"
  // that may replace it.
  n_.analytics.logEvent(n_.analytics.prefix() + "Device Language : " + n_.lang);
  auto& names = n_.catalogue.themeName;
  if (const auto* list = l10n::themeNames(n_.lang)) {
    names.assign(list->begin(), list->end());
  } else {
    n_.lang = "en";
    names = n_.catalogue.themeNameEng;
  }
}

void LanguagePicker::createDropDown() {
  auto art = std::dynamic_pointer_cast<Clip>(n_.symbols.make(names::kDropDown));
  // The cast also gives null for a symbol that isn't a Clip, so drawn art covers both cases.
  if (!art) art = createDropDownArt();
  dropDwn_ = std::make_unique<DropDown>(art, n_.measurer, n_.trace);
  art->setPosition(5, 100);
  dropDArray_ = languageRows();
  dropDwn_->init(dropDArray_, 300, 50);
  n_.screen.scalingwidth(*art, 0.3);
  dropDwn_->setCustomFont(std::string("MyFont"));
  dropDwn_->setFontSize(24);
  dropDwn_->setDuration(300);  // after init: the running control keeps its own delay
  n_.root.addChild(art);
  dropDwn_->addEventListener(ev::kChange, [this](Event&) { reloadLang(); });
}

void LanguagePicker::reloadLang() {
  // Without a selection the language stays as it is, but the home grid is still rebuilt.
  if (auto picked = dropDwn_->selectedObject()) n_.lang = picked->data;
  updateLang();
}

void LanguagePicker::updateLang() {
  if (n_.rebuildHome) n_.rebuildHome();
  raise();
}

void LanguagePicker::hide() {
  if (dropDwn_) dropDwn_->clip()->setVisible(false);
}

void LanguagePicker::raise() {
  if (!dropDwn_) return;
  auto clip = dropDwn_->clip();
  if (auto* parent = clip->parent()) parent->setChildIndex(clip.get(), parent->numChildren() - 1);
}

}  // namespace frk::shell
