#pragma once
// The parts of frk-artgen, each writing one group of assets under the output folder. Each returns false
// with the reason in `why`.

#include <filesystem>
#include <string>

namespace frk::artgen {

// movies/<movie file>.fmv for every built-in theme row (the theme movies and the legacy mermaid).
bool writeThemeMovies(const std::filesystem::path& out, std::string& why);
// frockora.fmv (the shell's main movie: placed art and symbol library) and moreApp/*.png.
bool writeShellArt(const std::filesystem::path& out, std::string& why);

}  // namespace frk::artgen
