// frk-artgen --out DIR: writes the generated stand-in art the app loads (movies, the embedded font under
// its art name, and the three pack archives) into DIR. Any failure stops the run with a message and a
// non-zero exit status.
#include <filesystem>
#include <iostream>
#include <string>
#include <system_error>

#include "platform/movie/movie_file.h"
#include "platform/render/fonts.h"
#include "platform/services/file_bytes.h"
#include "shell/shell_art_names.h"
#include "themes/test_movie.h"
#include "tools/artgen/generators.h"
#include "tools/artkit/movie_builder.h"
#include "tools/artkit/test_movie.h"

namespace fs = std::filesystem;

namespace {

int fail(const std::string& what) {
  std::cerr << "frk-artgen: " << what << "\n";
  return 1;
}

// Written through a temporary file and a rename, so a reader never sees half a font.
bool copyFont(const fs::path& from, const fs::path& to, std::string& why) {
  std::string error;
  const auto bytes = frk::readFileBytes(from, frk::kMaxReadBytes, &error);
  if (bytes && frk::writeFileAtomic(to, *bytes, &error)) return true;
  why = "copying " + from.string() + " to " + to.string() + ": " + error;
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  fs::path out;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--out" && i + 1 < argc) out = argv[++i];
    else return fail("unknown argument \"" + arg + "\"; usage: frk-artgen --out DIR");
  }
  if (out.empty()) return fail("usage: frk-artgen --out DIR");

  std::error_code ec;
  fs::create_directories(out / "fonts", ec);
  if (!ec) fs::create_directories(out / frk::shell::names::kMovieFolder, ec);
  if (ec) return fail("cannot make the folders under " + out.string() + ": " + ec.message());

  for (const auto& [src, dst] : {std::pair{frk::fonts::kSystemRegular, frk::fonts::kAssetRegular},
                                 std::pair{frk::fonts::kSystemBold, frk::fonts::kAssetBold}}) {
    std::string why;
    if (!copyFont(src, out / "fonts" / dst, why)) return fail(why);
  }

  std::string why;
  const fs::path movie =
      out / frk::shell::names::kMovieFolder / (frk::theme::testMovieRow().movieFile + frk::kMovieExtension);
  if (!frk::art::writeMovie(movie.string(), frk::art::makeTestMovie(), &why))
    return fail("cannot write " + movie.string() + ": " + why);
  if (!frk::artgen::writeThemeMovies(out, why)) return fail(why);
  if (!frk::artgen::writeShellArt(out, why)) return fail(why);
  if (!frk::artgen::writePackArchives(out, why)) return fail(why);
  return 0;
}
