#include "tools/artgen/generators.h"

namespace frk::artgen {

bool writeThemeMovies(const std::filesystem::path&, std::string&) { return true; }

}  // namespace frk::artgen
