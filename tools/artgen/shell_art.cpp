// The shell's stand-in art: frockora.fmv (the main movie's placed art and symbol library) and the
// promoted apps' icons under moreApp/.
#include <string>

#include "shell/data/theme_catalogue.h"
#include "shell/shell_art_names.h"
#include "tools/artgen/generators.h"
#include "tools/artgen/shell_dialogs.h"
#include "tools/artgen/shell_overlays.h"
#include "tools/artgen/shell_promo_icons.h"
#include "tools/artgen/shell_symbols.h"
#include "tools/artgen/shell_thumbnails.h"
#include "tools/artkit/movie_builder.h"

namespace frk::artgen {

namespace names = shell::names;

namespace {

// Placed art goes in with add, while addSymbol files a drawing in the library under the name the
// shell asks for.
art::MovieBuilder buildShellMovie() {
  art::MovieBuilder movie(1080, 1920, names::kShellClass, "");
  Clip& root = movie.root();
  root.addScene(names::kMainScene, 1);
  root.addScene(names::kGameScene, 1);

  // Placed art, bottom first; the shell finds each by name and moves it where it is wanted.
  movie.add(makeBackgroundCover(), 0, 0);
  // Both banners share one spot, at the middle of the 1080 wide stage.
  movie.add(makePromoBanner(Banner::Makeup), 540, 0);
  movie.add(makePromoBanner(Banner::Contest), 540, 0);
  movie.add(makeSpacer(), 0, 0);
  movie.add(makeProgressBar(), 0, 0);
  movie.add(makeDownloadAlert());
  // No coordinates here: the cover, like the dialogs for more apps and exit and the promo pop-up,
  // already sits at (-3000, -3000), off the stage.
  movie.add(makeMoreAppsCover());
  movie.add(makeMoreAppsDialog());
  movie.add(makeExitDialog());
  movie.add(makePromoPopup());
  movie.add(makeLoadingIndicator(), 540, 960);

  const auto& ids = catalogue::themeIds();
  for (std::size_t i = 0; i < ids.size(); ++i) {
    movie.addSymbol(names::thumbnail(ids[i]), makeThemeThumbnail(ids[i], int(i)));
  }
  movie.addSymbol(names::kHomeButton, makeHomeButton());
  movie.addSymbol(names::kSaveButton, makeSaveButton());
  movie.addSymbol(names::kSavingPopup, makeSavingPopup());
  movie.addSymbol(names::kLogo, makeLogo());
  // Makes Border1, Border2 and Border3. The count is fixed here and not taken from the pack table,
  // so a further pack needs it raised.
  for (int pack = 1; pack <= 3; ++pack) movie.addSymbol("Border" + std::to_string(pack), makePackBorder(pack));
  movie.addSymbol(names::kDropDown, makeDropDownArt());
  return movie;
}

}  // namespace

// Writes the movie first and the icons second, so a failure in the icons leaves a finished
// frockora.fmv behind. `why` gets the message in either case.
bool writeShellArt(const std::filesystem::path& out, std::string& why) {
  art::MovieBuilder movie = buildShellMovie();
  const std::filesystem::path file = out / "frockora.fmv";
  std::string error;
  if (!art::writeMovie(file.string(), movie.movie(), &error)) {
    why = "cannot write " + file.string() + ": " + error;
    return false;
  }
  return writePromoIcons(out / names::kPromoIconFolder, why);
}

}  // namespace frk::artgen
