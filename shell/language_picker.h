#pragma once
// The shell's language: the device's code, or "en" where the device's code has no theme names, chosen
// at every home entry. The language picker exists in the display tree but is hidden whenever the home
// scene's frame is entered and never shown again.

#include <functional>
#include <memory>
#include <string>

#include "platform/display/screen_metrics.h"
#include "shell/controls/drop_down_row.h"

namespace frk {
class Clip;
class TextMeasurer;
class Trace;
}  // namespace frk

namespace frk::shell {

class ArtSymbols;
class DropDown;
class ShellAnalytics;
struct Catalogue;

class LanguagePicker {
 public:
  struct Needs {
    ScreenMetrics screen;
    Clip& root;
    const ArtSymbols& symbols;  // the picker's art
    std::string& lang;          // the shell's language, chosen here
    Catalogue& catalogue;       // its display names follow the language
    ShellAnalytics& analytics;
    const TextMeasurer& measurer;  // the drop-down's text
    Trace& trace;
    std::function<void()> rebuildHome;  // the home grid built again in the language now chosen
  };
  explicit LanguagePicker(Needs needs);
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
  Needs n_;
  std::unique_ptr<DropDown> dropDwn_;
  DropDownRows dropDArray_;
};

inline constexpr const char* kPickerHeader = "--- Select Language ---";
// The picker's rows: the header, then one row per language with a picker entry, in picker order.
DropDownRows languageRows();

}  // namespace frk::shell
