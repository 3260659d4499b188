/*
 * Generates and loads the shell movie on the first call, then hands every later caller the same
 * object. Even a failure is not retried: the movie stays null and the error keeps the reason.
 * Tests reach single nodes by walking a path down from a node they hold.
 */
#include "generated_art.h"

#include <unistd.h>

#include <sstream>

#include "platform/display/container.h"
#include "platform/display/text_measurer.h"
#include "tools/artgen/generators.h"

namespace frk::testing {

GeneratedArt::~GeneratedArt() {
  movie.reset();
  // The error-code overload keeps a failed removal from throwing out of a destructor.
  std::error_code ec;
  std::filesystem::remove_all(folder, ec);
}

const GeneratedArt& generatedArt() {
  static GeneratedArt art;
  static const bool made = [] {
    art.folder = std::filesystem::temp_directory_path() / ("frk-shellart-" + std::to_string(::getpid()));
    std::filesystem::remove_all(art.folder);
    std::string why;
    if (!artgen::writeShellArt(art.folder, why)) {
      art.error = "writeShellArt: " + why;
      return false;
    }
    art.movie = loadMovieFile((art.folder / "frockora.fmv").string(), {art.noLogic, TextMeasurer::rough(), art.trace},
                              &art.error);
    return art.movie != nullptr;
  }();
  (void)made;
  return art;
}

DisplayPtr nodeAt(const DisplayPtr& top, const std::string& path) {
  DisplayPtr node = top;
  std::stringstream parts(path);
  std::string name;
  while (node && std::getline(parts, name, '/')) {
    auto c = std::dynamic_pointer_cast<Container>(node);
    // A missing child, or a step through a node that is no container, ends the walk with null.
    node = c ? c->childByName(name) : nullptr;
  }
  return node;
}

}  // namespace frk::testing
