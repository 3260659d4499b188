#include "tools/artgen/generators.h"

namespace frk::artgen {

bool writeShellArt(const std::filesystem::path&, std::string&) { return true; }

}  // namespace frk::artgen
