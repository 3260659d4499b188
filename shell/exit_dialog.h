#pragma once
// The only way to close the app from inside it: a question at the top of the screen whose Yes quits and
// whose No dismisses it. The back key opens it on the home screen, above the more-apps dialog.

#include <functional>
#include <string>

#include "platform/display/display_object.h"
#include "platform/display/screen_metrics.h"

namespace frk {
class Clip;
class Trace;
}  // namespace frk

namespace frk::shell {

class ExitDialog {
 public:
  struct Needs {
    ScreenMetrics screen;
    Clip& root;
    DisplayPtr dialog;                // the dialog's placed art
    std::function<void()> opened;     // it is placed on screen, over the more-apps dialog
    std::function<void()> dismissed;  // No took it away
    std::function<void()> quit;       // Yes: the app ends
    Trace& trace;
  };
  explicit ExitDialog(Needs needs);

  void createDialog();
  void no();
  void yes();
  bool onScreen() const;
  // The question and both labels for a language, with their font kind (written by the more-apps opening).
  void writeTexts(const std::string& lang);

 private:
  Needs n_;
  bool wired_ = false;
};

}  // namespace frk::shell
