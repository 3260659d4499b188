#include "shell/language_picker.h"

#include "platform/loop/trace.h"
#include "shell/controls/drop_down.h"
#include "shell/controls/drop_down_art.h"
#include "shell/data/theme_names.h"
#include "shell/frockora.h"
#include "shell/home_grid.h"
#include "shell/shell_analytics.h"
#include "shell/shell_art_names.h"

namespace frk::shell {

DropDownRows languageRows() {
  const std::pair<const char*, const char*> rows[] = {
      {"--- Select Language ---", ""}, {"English", "en"},    {"Spanish", "es"},     {"Simplified Chinese", "zh"},
      {"Japanese", "ja"},              {"Korean", "ko"},     {"French", "fr"},      {"German", "de"},
      {"Italian", "it"},               {"Portuguese", "pt"}, {"Danish", "da"},      {"Finnish", "fi"},
      {"Dutch", "nl"},                 {"Norwegian", "no"},  {"Swedish", "sv"},     {"Chinese(TR)", "zh-TW"},
      {"Turkish", "tr"},               {"Russian", "ru"},
  };
  DropDownRows out;
  for (const auto& [label, data] : rows) out.push_back(std::make_shared<DropDownRow>(DropDownRow{label, data, nullptr}));
  return out;
}

LanguagePicker::LanguagePicker(Frockora& shell) : shell_(shell) {}

LanguagePicker::~LanguagePicker() = default;

void LanguagePicker::chooseLanguage() {
  auto& st = shell_.state();
  shell_.analytics().logEvent(shell_.analytics().prefix() + "Device Language : " + st._lang);
  auto& names = shell_.catalogue().themeName;
  if (const auto* list = l10n::themeNames(st._lang)) {
    names.assign(list->begin(), list->end());
  } else {
    st._lang = "en";
    names = shell_.catalogue().themeNameEng;
  }
}

void LanguagePicker::createDropDown() {
  auto art = std::dynamic_pointer_cast<Clip>(shell_.makeSymbol(names::kDropDown));
  if (!art) art = createDropDownArt();
  dropDwn_ = std::make_unique<DropDown>(art);
  art->setPosition(5, 100);
  dropDArray_ = languageRows();
  dropDwn_->init(dropDArray_, 300, 50);
  Frockora::scalingwidth(*art, 0.3);
  dropDwn_->setCustomFont(std::string("MyFont"));
  dropDwn_->setFontSize(24);
  dropDwn_->setDuration(300);  // after init: the running control keeps its own delay
  shell_.root().addChild(art);
  dropDwn_->addEventListener(ev::kChange, [this](Event&) { reloadLang(); });
}

void LanguagePicker::reloadLang() {
  if (auto picked = dropDwn_->selectedObject()) shell_.state()._lang = picked->data;
  updateLang();
}

void LanguagePicker::updateLang() {
  shell_.grid().tearDown();
  shell_.grid().AddAllIcons();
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
