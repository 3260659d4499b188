#pragma once
// The shell's language: the device's code, or "en" where the device's code has no theme names, chosen
// at every home entry. The language picker exists in the display tree but is hidden whenever the home
// scene's frame is entered and never shown again.

#include <memory>

#include "shell/controls/drop_down_row.h"

namespace frk::shell {

class Frockora;
class DropDown;

class LanguagePicker {
 public:
  explicit LanguagePicker(Frockora& shell);
  ~LanguagePicker();

  void chooseLanguage();
  void createDropDown();
  void reloadLang();
  void updateLang();
  void hide();
  void raise();

  DropDown* dropDwn() const { return dropDwn_.get(); }
  const DropDownRows& dropDArray() const { return dropDArray_; }

 private:
  Frockora& shell_;
  std::unique_ptr<DropDown> dropDwn_;
  DropDownRows dropDArray_;
};

inline constexpr const char* kPickerHeader = "--- Select Language ---";
// The picker's rows: the header, then one row per language with a picker entry, in picker order.
DropDownRows languageRows();

}  // namespace frk::shell
