#pragma once
// The parts of frk-artgen, each writing one group of assets under the output folder. Each returns false
// with the reason in `why`.

#include <filesystem>
#include <string>

#include "platform/movie/movie_file.h"

namespace frk::theme {
struct ThemeRow;
}
namespace frk::packs {
struct RigTable;
}

namespace frk::artgen {

// movies/<movie file>.fmv for every built-in theme row (the theme movies and the legacy mermaid).
bool writeThemeMovies(const std::filesystem::path& out, std::string& why);
// The movie of one theme row, with its logic bound by the row's prefix.
MovieFile makeThemeMovie(const theme::ThemeRow& row);
// The art-only movie of one rigged pack theme, every name spelt as its table spells it.
MovieFile makePackMovie(const packs::RigTable& table);
// packs/<server file name> for each theme pack: its folder entry, then every theme of its catalogue range
// as <folder>/<theme id>.fmv, written the same byte for byte on every run. Prints each archive's SHA-256.
bool writePackArchives(const std::filesystem::path& out, std::string& why);
// frockora.fmv (the shell's main movie: placed art and symbol library) and moreApp/*.png.
bool writeShellArt(const std::filesystem::path& out, std::string& why);

}  // namespace frk::artgen
