#include "shell/theme_launcher.h"

#include "platform/display/stage.h"
#include "platform/loop/trace.h"
#include "platform/movie/movie_file.h"
#include "platform/movie/movie_loader.h"
#include "platform/services/app_storage.h"
#include "platform/services/device_info.h"
#include "shell/catalogue.h"
#include "shell/frockora.h"
#include "shell/home_grid.h"
#include "shell/interstitial_pacing.h"
#include "shell/pack_services.h"
#include "shell/shell_analytics.h"
#include "shell/shell_art_names.h"
#include "shell/snapshot_saver.h"
#include "themes/movie_contract.h"

namespace frk::shell {

ThemeLauncher::ThemeLauncher(Frockora& shell) : shell_(shell) {}

ThemeLauncher::~ThemeLauncher() {
  if (myLoader_) myLoader_->unload();
}

std::string ThemeLauncher::moviePathFor(int index) const {
  const std::string& id = shell_.catalogue().themeIds.at(static_cast<std::size_t>(index));
  if (index <= kLastBuiltIn) return std::string(names::kMovieFolder) + "/" + id + kMovieExtension;
  return std::string(kPackRoot) + packFolderFor(index) + "/" + id + kMovieExtension;
}

void ThemeLauncher::gotoGame(int index) {
  auto& st = shell_.state();
  auto& art = shell_.art();
  if (index < 0 || static_cast<std::size_t>(index) >= shell_.catalogue().size()) return;
  if (art.pbcontainer) {
    art.pbcontainer->setVisible(false);
    art.pbcontainer->setX(Frockora::_width);
  }
  if (art.downAlertBox) art.downAlertBox->setX(Frockora::_width);
  trace("theme: opening \"" + shell_.catalogue().themeIds[static_cast<std::size_t>(index)] + "\" (" +
        std::to_string(index) + ")");
  st.loadExtMovie = index > kLastBuiltIn;
  st.themeNo = index;
  st.curTheme = shell_.catalogue().themeIds[static_cast<std::size_t>(index)];
  shell_.analytics().trackEvent("Category", shell_.catalogue().themeNameEng[static_cast<std::size_t>(index)]);
  st.homeScene = false;
  st.scrollPt = shell_.grid().scrollPosition();
  shell_.grid().tearDown();
  removeAllFromMain();
}

void ThemeLauncher::removeAllFromMain() {
  shell_.pacing().fn_showInterstitialAd();
  shell_.root().gotoAndStop(1, names::kGameScene);
}

void ThemeLauncher::AddGame() {
  auto& st = shell_.state();
  auto& art = shell_.art();
  if (art.pbcontainer) art.pbcontainer->setVisible(false);
  if (art.loadingImg) art.loadingImg->setVisible(true);
  if (myLoader_) myLoader_->unload();
  myLoader_ = std::make_unique<MovieLoader>(shell_.services().logic);

  const std::string name = shell_.analytics().prefix() + "Theme : " + st.curTheme;
  shell_.analytics().logEvent(name);
  shell_.analytics().trackPageView(name);

  myLoader_->addEventListener(ev::kProgress, [this](Event&) { onProgress(); });
  myLoader_->addEventListener(ev::kComplete, [this](Event&) { movieLoaded(); });
  myLoader_->addEventListener(ev::kError, [this](Event& e) {
    auto* err = e.as<ErrorEvent>();
    loadFailed(err ? err->text : "unknown error");
  });

  const std::string path = moviePathFor(st.themeIndex());
  if (st.loadExtMovie) {
    // A pack movie is read whole from the app's storage and loaded from its bytes.
    auto bytes = shell_.services().storage.readBytes(path);
    if (!bytes) {
      // Failed in the same turn, the error would reach the loader's listeners before the scene settles.
      shell_.services().loop.setTimeout(0, [this, path] { loadFailed("cannot read " + path); });
      return;
    }
    myLoader_->loadBytes(std::move(*bytes));
  } else {
    myLoader_->load((shell_.services().assetsDir / path).string());
  }
}

void ThemeLauncher::onProgress() {
  auto& art = shell_.art();
  if (!art.loadingImg) return;
  art.loadingImg->setVisible(true);
  if (art.pbcontainer) art.pbcontainer->setVisible(false);
  Frockora::scalingwidth(*art.loadingImg, 0.2);
  art.loadingImg->setPosition(Frockora::_width / 2, Frockora::_height / 2);
}

void ThemeLauncher::loadFailed(const std::string& why) {
  auto& st = shell_.state();
  trace("theme: \"" + st.curTheme + "\" could not be opened (" + why + "); back to the home screen");
  if (shell_.art().loadingImg) shell_.art().loadingImg->setVisible(false);
  // The player is never left in an empty game scene: the return runs as the home button's does.
  backToMain();
}

void ThemeLauncher::movieLoaded() {
  auto& st = shell_.state();
  auto& art = shell_.art();
  ClipPtr movie = myLoader_ ? myLoader_->content() : nullptr;
  // The theme movie contract: the dress-up stage and the hide and show buttons must be there.
  if (!movie || !movie->childByName(theme::movie::kDressupStage) || !movie->childByName(theme::movie::kHideButton) ||
      !movie->childByName(theme::movie::kShowButton)) {
    loadFailed(movie ? "the movie lacks zoomall, btnhide or btnshow" : "no movie");
    return;
  }
  if (art.loadingImg) art.loadingImg->setVisible(false);
  st.mcExt = movie;

  for (const auto& child : movie->children()) {
    if (child->type() == NodeType::Clip && child->name().find(theme::movie::kSaveButton) != std::string::npos) {
      child->setVisible(false);
      break;
    }
  }
  movie->setPosition(0, 0);
  movie->childByName(theme::movie::kHideButton)->setVisible(false);
  movie->childByName(theme::movie::kShowButton)->setVisible(false);

  const int index = st.themeIndex();
  if (index <= kLastFitted) {
    // Cover the stage: fit the width, or the height if the width fit leaves a gap below.
    const Stage& stage = shell_.services().stage;
    const double w = movie->width(), h = movie->height();
    if (w > 0 && h > 0) {
      double scale = stage.stageWidth() / w;
      if (h * scale < stage.stageHeight()) scale = stage.stageHeight() / h;
      movie->setScale(scale);
    }
  }
  Clip& root = shell_.root();
  root.addChild(movie);

  const double resY = shell_.services().device.screenResolutionY;
  mybackBtn_ = shell_.makeSymbol(names::kHomeButton);
  if (mybackBtn_) {
    mybackBtn_->setName(names::kHomeButton);
    root.addChild(mybackBtn_);
    Frockora::scalingheight(*mybackBtn_, 0.07);
    mybackBtn_->setPosition((0.08 / 3) * resY, 0.02 * resY);
    mybackBtn_->addEventListener(ev::kClick, [this](Event&) { backToMain(); });
  }
  saveBtn_ = shell_.makeSymbol(names::kSaveButton);
  if (saveBtn_) {
    saveBtn_->setName(names::kSaveButton);
    root.addChild(saveBtn_);
    Frockora::scalingheight(*saveBtn_, 0.07);
    saveBtn_->setPosition(Frockora::_width - 1.5 * saveBtn_->width(), 0.02 * resY);
    shell_.saver().armSaveButton(saveBtn_);
  }
  if (index > kLastFitted) shell_.packs().setupTheme();
}

void ThemeLauncher::backToMain() {
  trace("theme: back to the home screen from \"" + shell_.state().curTheme + "\"");
  if (myLoader_) myLoader_->unload();
  removeAllFromGame();
  shell_.root().gotoAndStop(1, names::kMainScene);
}

void ThemeLauncher::removeAllFromGame() {
  shell_.packs().endRigging();
  shell_.pacing().fn_showInterstitialAd();
  Clip& root = shell_.root();
  if (mybackBtn_) root.removeChild(mybackBtn_.get());
  if (saveBtn_) root.removeChild(saveBtn_.get());
  if (auto& movie = shell_.state().mcExt) root.removeChild(movie.get());
  mybackBtn_.reset();
}

}  // namespace frk::shell
