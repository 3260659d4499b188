#pragma once
// The shell's own fields: the language its parts show and where the player is.

#include <string>

namespace frk::shell {

struct ShellState {
  std::string language;             // the current language code
  bool homeScene = false;           // the home is shown
  bool exitAskedByBackKey = false;  // the exit dialog was asked for by the back key
  bool firstTime = true;            // no home entry has opened the more-apps dialog yet
};

}  // namespace frk::shell
