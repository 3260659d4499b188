#pragma once
// The symbols of the shell's art library that the parts make and place (thumbnails, buttons, pop-ups).

#include <string>

#include "platform/display/display_object.h"

namespace frk {
class MovieLibrary;
}

namespace frk::shell {

class ArtSymbols {
 public:
  explicit ArtSymbols(const MovieLibrary& library) : library_(library) {}

  // A new instance of the symbol; a missing one gives nullptr and a trace line.
  DisplayPtr make(const std::string& name) const;

 private:
  const MovieLibrary& library_;
};

}  // namespace frk::shell
