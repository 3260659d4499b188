#pragma once
// The only way to close the app from inside it: a question at the top of the screen whose Yes quits and
// whose No dismisses it. The back key opens it on the home screen, above the more-apps dialog.

#include <string>

namespace frk::shell {

class Frockora;

class ExitDialog {
 public:
  explicit ExitDialog(Frockora& shell);

  void createDialog();
  void no();
  void yes();
  bool onScreen() const;
  // The question and both labels for a language, with their font kind (written by the more-apps opening).
  void writeTexts(const std::string& lang);

 private:
  Frockora& shell_;
  bool wired_ = false;
};

}  // namespace frk::shell
