#pragma once
// The theme being opened or shown. The launcher writes it; the snapshot saver and the pack rigging read
// the loaded movie from it.

#include <string>

#include "platform/display/clip.h"

namespace frk::shell {

struct CurrentTheme {
  std::string curTheme;       // theme id
  int themeIndex = -1;        // its catalogue index; -1 until a theme is opened
  bool loadExtMovie = false;  // its movie comes from a pack
  ClipPtr mcExt;              // root clip of the loaded theme movie
};

}  // namespace frk::shell
