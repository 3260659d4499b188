/*
 * Opens a theme by catalogue index and returns from it. gotoGame records the choice in the shared
 * CurrentTheme and moves the timeline to the game scene, whose entry, AddGame, reads it back and
 * starts a fresh loader. The loader's events lead to movieLoaded, which checks the movie, shows it
 * and lays the buttons over it, or to loadFailed. Failure and the home button both leave through
 * backToMain, so the clean-up is in one place.
 */
#include "shell/theme_launcher.h"

#include "platform/display/clip.h"
#include "platform/display/sizing.h"
#include "platform/display/stage.h"
#include "platform/loop/event_loop.h"
#include "platform/loop/trace.h"
#include "platform/movie/movie_file.h"
#include "platform/movie/movie_loader.h"
#include "platform/services/app_storage.h"
#include "platform/services/device_info.h"
#include "shell/art_symbols.h"
#include "shell/catalogue.h"
#include "shell/current_theme.h"
#include "shell/download_views.h"
#include "shell/interstitial_pacing.h"
#include "shell/pack_services.h"
#include "shell/shell_analytics.h"
#include "shell/shell_art_names.h"
#include "shell/snapshot_saver.h"
#include "themes/movie_contract.h"

namespace frk::shell {

ThemeLauncher::ThemeLauncher(Needs needs) : n_(std::move(needs)) {}

ThemeLauncher::~ThemeLauncher() {
  if (myLoader_) myLoader_->unload();
}

// An index outside the catalogue throws from at(); a negative one becomes a huge unsigned value
// and throws too. Entries up to kLastBuiltIn give "movies/", the id and the extension, and later
// ones a path inside their pack.
std::string ThemeLauncher::moviePathFor(int index) const {
  const std::string& id = n_.catalogue.themeIds.at(static_cast<std::size_t>(index));
  if (index <= kLastBuiltIn) return std::string(names::kMovieFolder) + "/" + id + kMovieExtension;
  return packs::packMoviePath(nearestPack(index), id);
}

void ThemeLauncher::gotoGame(int index) {
  auto& theme = n_.theme;
  // The lookups below use unchecked indexing, so a bad index has to stop here, before any state
  // changes.
  if (index < 0 || static_cast<std::size_t>(index) >= n_.catalogue.size()) return;
  n_.downloads.putAside();
  const std::string& id = n_.catalogue.themeIds[static_cast<std::size_t>(index)];
  n_.loop.trace()("theme: opening \"" + id + "\" (" + std::to_string(index) + ")");
  // The three theme fields are set before the scene changes, because AddGame takes the path and
  // the way of loading from them.
  theme.loadExtMovie = index > kLastBuiltIn;
  theme.themeIndex = index;
  theme.curTheme = id;
  n_.analytics.trackEvent("Category", n_.catalogue.themeNameEng[static_cast<std::size_t>(index)]);
  if (n_.leaveHome) n_.leaveHome();
  removeAllFromMain();
}

void ThemeLauncher::removeAllFromMain() {
  n_.pacing.fn_showInterstitialAd();
  n_.root.gotoAndStop(1, names::kGameScene);
}

void ThemeLauncher::AddGame() {
  const auto& theme = n_.theme;
  n_.downloads.hideBar();
  if (n_.loadingImg) n_.loadingImg->setVisible(true);
  // The previous movie is unloaded before its loader is replaced. A new loader for each theme also
  // means that the listeners below are never added twice to the same one.
  if (myLoader_) myLoader_->unload();
  myLoader_ = std::make_unique<MovieLoader>(n_.movies);

  const std::string name = n_.analytics.prefix() + "Theme : " + theme.curTheme;
  n_.analytics.logEvent(name);
  n_.analytics.trackPageView(name);

  // The listeners go on before the load starts, so that no event is missed.
  myLoader_->addEventListener(ev::kProgress, [this](Event&) { onProgress(); });
  myLoader_->addEventListener(ev::kComplete, [this](Event&) { movieLoaded(); });
  myLoader_->addEventListener(ev::kError, [this](Event& e) {
    auto* err = e.as<ErrorEvent>();
    loadFailed(err ? err->text : "unknown error");
  });
  startLoading(moviePathFor(theme.themeIndex));
}

void ThemeLauncher::startLoading(const std::string& path) {
  if (!n_.theme.loadExtMovie) {
    // Built-in movies are read by path from the assets folder; the path is relative until it is
    // joined here.
    myLoader_->load((n_.assetsDir / path).string());
    return;
  }
  // A pack movie is read whole from the app's storage and loaded from its bytes.
  auto bytes = n_.storage.readBytes(path);
  if (!bytes) {
    // Failed in the same turn, the error would reach the loader's listeners before the scene settles.
    n_.loop.setTimeout(0, [this, path] { loadFailed("cannot read " + path); });
    return;
  }
  myLoader_->loadBytes(std::move(*bytes));
}

// Runs on each progress event, so the fitting and centring are repeated and must give the same
// result every time.
void ThemeLauncher::onProgress() {
  const auto& loading = n_.loadingImg;
  if (!loading) return;
  loading->setVisible(true);
  n_.downloads.hideBar();
  n_.screen.scalingwidth(*loading, 0.2);
  loading->setPosition(n_.screen.width / 2, n_.screen.height / 2);
}

void ThemeLauncher::loadFailed(const std::string& why) {
  n_.loop.trace()("theme: \"" + n_.theme.curTheme + "\" could not be opened (" + why + "); back to the home screen");
  if (n_.loadingImg) n_.loadingImg->setVisible(false);
  // The player is never left in an empty game scene: the return runs as the home button's does.
  backToMain();
}

// Nothing is shown until the contract holds; showMovie relies on this when it uses the hide and
// show buttons without testing them. The order afterwards matters: the movie goes onto the root
// first so the overlay buttons lie above it, and the rigging starts once everything is in place.
void ThemeLauncher::movieLoaded() {
  ClipPtr movie = myLoader_ ? myLoader_->content() : nullptr;
  // The theme movie contract: the dress-up stage and the hide and show buttons must be there.
  if (!movie || !movie->childByName(theme::movie::kDressupStage) || !movie->childByName(theme::movie::kHideButton) ||
      !movie->childByName(theme::movie::kShowButton)) {
    loadFailed(movie ? "the movie lacks zoomall, btnhide or btnshow" : "no movie");
    return;
  }
  if (n_.loadingImg) n_.loadingImg->setVisible(false);
  n_.theme.mcExt = movie;
  showMovie(movie);
  addOverlayButtons();
  if (riggedByShell(n_.theme.themeIndex)) n_.packs.setupTheme();
}

void ThemeLauncher::showMovie(const ClipPtr& movie) {
  // The shell's own buttons stand in for the movie's save, hide and show buttons.
  for (const auto& child : movie->children()) {
    // The name only has to contain the save button's name, and the search ends at the first clip
    // that matches, so any later match stays visible.
    if (child->type() == NodeType::Clip && child->name().find(theme::movie::kSaveButton) != std::string::npos) {
      child->setVisible(false);
      break;
    }
  }
  movie->setPosition(0, 0);
  movie->childByName(theme::movie::kHideButton)->setVisible(false);
  movie->childByName(theme::movie::kShowButton)->setVisible(false);
  // A rigged movie is fitted by its rigging.
  if (!riggedByShell(n_.theme.themeIndex)) scaleToCover(*movie, n_.stage.stageWidth(), n_.stage.stageHeight());
  n_.root.addChild(movie);
}

void ThemeLauncher::addOverlayButtons() {
  // Positions are fractions of the vertical resolution: at 1920 the home button goes to x = 51.2
  // and y = 38.4, and the save button shares that y.
  const double resY = n_.device.screenResolutionY;
  mybackBtn_ = n_.symbols.make(names::kHomeButton);
  if (mybackBtn_) {
    mybackBtn_->setName(names::kHomeButton);
    n_.root.addChild(mybackBtn_);
    n_.screen.scalingheight(*mybackBtn_, 0.07);
    mybackBtn_->setPosition((0.08 / 3) * resY, 0.02 * resY);
    mybackBtn_->addEventListener(ev::kClick, [this](Event&) { backToMain(); });
  }
  saveBtn_ = n_.symbols.make(names::kSaveButton);
  if (saveBtn_) {
    saveBtn_->setName(names::kSaveButton);
    n_.root.addChild(saveBtn_);
    n_.screen.scalingheight(*saveBtn_, 0.07);
    // The width is read after scaling, so the two calls cannot be swapped. A button 100 wide on a
    // screen 1080 wide is placed at x = 930.
    saveBtn_->setPosition(n_.screen.width - 1.5 * saveBtn_->width(), 0.02 * resY);
    n_.saver.armSaveButton(saveBtn_);
  }
}

void ThemeLauncher::backToMain() {
  n_.loop.trace()("theme: back to the home screen from \"" + n_.theme.curTheme + "\"");
  if (myLoader_) myLoader_->unload();
  removeAllFromGame();
  n_.root.gotoAndStop(1, names::kMainScene);
}

void ThemeLauncher::removeAllFromGame() {
  // The rigging ends while the movie is still on the root.
  n_.packs.endRigging();
  n_.pacing.fn_showInterstitialAd();
  if (mybackBtn_) n_.root.removeChild(mybackBtn_.get());
  if (saveBtn_) n_.root.removeChild(saveBtn_.get());
  if (const auto& movie = n_.theme.mcExt) n_.root.removeChild(movie.get());
  // themeShown() tests this pointer, so clearing it is what marks the theme as closed.
  mybackBtn_.reset();
}

}  // namespace frk::shell
