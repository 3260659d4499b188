#pragma once
// What a movie file holds, as the code that writes one (the stand-in art tools) and the code that reads
// one (the loader) see it: a symbol library of named display trees and one root clip, plus the name of
// the compiled-in logic that the root binds to. Logic is never stored in a file; a clip node may only
// name a class and key of logic compiled into the app.

#include <map>
#include <string>

#include "platform/display/clip.h"

namespace frk {

// File extension of movie files, with its dot.
inline constexpr const char* kMovieExtension = ".fmv";
inline constexpr int kMovieFormatVersion = 1;

struct MovieFile {
  // The root's document class and its key (a theme prefix, say); both may be empty (art only).
  std::string className;
  std::string key;
  double width = 0;  // authored size of the movie in units (informational; bounds are computed)
  double height = 0;
  double frameRate = 60;
  // Library symbols by name. A clip in a symbol may carry a class name (Clip::className()) that binds
  // compiled-in logic when the symbol is instantiated.
  std::map<std::string, DisplayPtr> symbols;
  ClipPtr root;
};

}  // namespace frk
