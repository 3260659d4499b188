/*
 * Builds the shell over the root clip and steers it between the home scene on frame 1 and the
 * theme scene on frame 2. The constructor looks up the placed art, sets up advertising and screen
 * metrics, then creates the helpers for grid, themes, language, dialogs and packs and hands them
 * this object. After that, control comes from the two frame scripts, the application's key and
 * background events and a banner timer. The helpers share the state and the art held here, so the
 * order of the constructor's steps matters.
 */
#include "shell/frockora.h"

#include <cmath>

#include "ads/ads_wrapper.h"
#include "platform/display/stage.h"
#include "platform/display/text_field.h"
#include "platform/loop/trace.h"
#include "platform/movie/movie.h"
#include "platform/services/application.h"
#include "platform/services/device_info.h"
#include "platform/services/immersive_mode.h"
#include "platform/services/key_value_store.h"
#include "platform/services/settings.h"
#include "shell/exit_dialog.h"
#include "shell/home_grid.h"
#include "shell/interstitial_pacing.h"
#include "shell/language_picker.h"
#include "shell/more_apps_dialog.h"
#include "shell/pack_services.h"
#include "shell/settings_keys.h"
#include "shell/shell_analytics.h"
#include "shell/shell_art_names.h"
#include "shell/snapshot_saver.h"
#include "shell/theme_launcher.h"

namespace frk::shell {

// Class-wide values, 0 and null until a shell is constructed. The scaling and dialog position
// methods below work from these sizes, so they give useful results only after that.
double Frockora::_width = 0;
double Frockora::_height = 0;
ads::AdsWrapper* Frockora::AdsClass = nullptr;

namespace {
// An empty setting becomes nullopt, so the advertising wrapper sees one form of "not set".
std::optional<std::string> setting(const Settings& s, const char* key) {
  std::string v = s.getString(key);
  if (v.empty()) return std::nullopt;
  return v;
}
}  // namespace

Frockora::Frockora(ShellServices& services, Clip& root, const MovieLibrary& library)
    : sv_(services), root_(root), library_(library) {
  // Comes first because later steps test and size the entries of art_.
  findPlacedArt();

  // 1. The scripts of the main timeline's two frames.
  root_.addFrameScript(1, [this] { onMainSceneFrame(); });
  // Both scripts use helpers that are created further down, so neither frame may play before those
  // exist.
  root_.addFrameScript(2, [this] { onGameSceneFrame(); });

  // 2. The store that remembers the promo pop-up's answer.
  popupcount_ = &sv_.stores.open(kPopupStore);

  // 3. The advertising wrapper.
  ads_ = std::make_unique<ads::AdsWrapper>(sv_.stage, sv_.adService, setting(sv_.settings, keys::kAdsApplicationId),
                                           setting(sv_.settings, keys::kAdsBannerUnitId),
                                           setting(sv_.settings, keys::kAdsInterstitialUnitId), std::nullopt,
                                           setting(sv_.settings, keys::kAdsExitInterstitialUnitId), std::nullopt);
  AdsClass = ads_.get();

  // 4. The screen metrics, once.
  const DeviceInfo& d = sv_.device;
  const ScreenMetrics m = displaySettings({d.platformName, double(d.screenResolutionX), double(d.screenResolutionY),
                                           sv_.stage.stageWidth(), sv_.stage.stageHeight(), d.visibleBounds.w,
                                           d.visibleBounds.h, sv_.immersive.supported()});
  // Has to precede the column metrics and the scaling of the overlays, which read both sizes.
  _width = m.width;
  _height = m.height;

  // The pacing takes the advertising wrapper and the helpers after it take the shell itself, so
  // the wrapper and the metrics are ready before any of them.
  pacing_ = std::make_unique<InterstitialPacing>(sv_.stage, *ads_);
  analytics_ = std::make_unique<ShellAnalytics>(*this);
  saver_ = std::make_unique<SnapshotSaver>(*this);
  grid_ = std::make_unique<HomeGrid>(*this);
  launcher_ = std::make_unique<ThemeLauncher>(*this);
  language_ = std::make_unique<LanguagePicker>(*this);
  moreApps_ = std::make_unique<MoreAppsDialog>(*this);
  exitDialog_ = std::make_unique<ExitDialog>(*this);
  packs_ = std::make_unique<PackServices>(*this);

  // 5. Event analytics and the start event.
  analytics_->flurryInit();
  analytics_->logEvent(analytics_->prefix() + "Dressup App Started");

  // 6-7. The device's language; the grid starts at its top.
  state_._lang = d.language;
  state_.scrollPt = Point{0, 0};

  // 8-9. The language picker and the catalogue.
  language_->createDropDown();
  catalogue_.initArray();

  // 10. The promo pop-up is marked visible (placed only when offered); the first banner shows.
  if (art_.adcover) art_.adcover->setVisible(true);
  if (art_.contest_thumb) art_.contest_thumb->setVisible(false);
  if (art_.makeup_thumb) art_.makeup_thumb->setVisible(true);

  // 11. Column metrics of the pack theme rigging.
  rigging_ = packs::columnMetricsFor({_width, _height});

  // 12. An empty theme root until the first theme loads.
  state_.mcExt = Clip::create();

  // 13. Sizes of the fixed overlays.
  if (art_.adcover) scalingwidth(*art_.adcover, 1.01);
  if (art_.pbcontainer) {
    // The bar gets its final size here, before makeStatusLine derives the height of the status
    // line from it.
    scalingwidth(*art_.pbcontainer, 1);
    art_.pbcontainer->setPosition(0, 0);
    art_.pbcontainer->setVisible(false);
  }
  if (art_.downAlertBox) art_.downAlertBox->setVisible(false);

  // 14-16. Advertising: the stage events, the one initialisation, the pacing timer (made by the pacing).
  pacing_->listenOnStage();
  pacing_->callInit();

  // 17. The download status line.
  makeStatusLine();

  // 18. The web-analytics tracker. 19. The snapshot canvas and encoder are the saver's.
  analytics_->makeTracker();

  // 20. Running in the background, and no dimming or sleep.
  sv_.device.runInBackground = true;
  sv_.device.keepAwake = true;

  // 21. The back key and the trip to the background, on ARM devices only.
  if (d.cpuFamily == "ARM") {
    subs_.listen(sv_.app, ev::kKeyDown, [this](Event& e) {
      if (auto* k = e.as<KeyEvent>()) handleKeys(*k);
    });
    subs_.listen(sv_.app, ev::kDeactivate, [this](Event&) { deactivate(); });
  }

  // 22. The promo banners take turns for the rest of the run.
  subs_.interval(HomeGrid::kBannerIntervalMs, [this] { grid_->changeMoreAppThumb(); });
}

Frockora::~Frockora() {
  // Events and the banner timer stop first, and the frame scripts go next, since all of them call
  // into this object. The launcher is then destroyed while the other helpers still exist. The
  // shared pointer is cleared only if it still points at this shell's wrapper, so a newer shell's
  // wrapper is left in place.
  subs_.clear();
  root_.addFrameScript(1, nullptr);
  root_.addFrameScript(2, nullptr);
  launcher_.reset();
  if (AdsClass == ads_.get()) AdsClass = nullptr;
}

void Frockora::findPlacedArt() {
  // A name missing from the art is traced and stays null; the users of art_ therefore test an
  // entry before touching it.
  auto find = [this](const char* name) {
    DisplayPtr c = root_.childByName(name);
    if (!c) trace(std::string("shell: the art places no \"") + name + "\"");
    return c;
  };
  art_.adcover = find(names::kPromoPopup);
  art_.containerMoreApp = find(names::kMoreAppsDialog);
  art_.containerMoreAppCover = find(names::kMoreAppsCover);
  art_.containerMoreApp1 = find(names::kExitDialog);
  art_.makeup_thumb = find(names::kMakeupBanner);
  art_.contest_thumb = find(names::kContestBanner);
  art_.pbcontainer = find(names::kProgressBar);
  art_.downAlertBox = find(names::kDownloadAlert);
  art_.emptySpace = find(names::kEmptySpace);
  art_.loadingImg = find(names::kLoadingImg);
  art_.dialogBoxViewBlue = find(names::kBackgroundCover);
}

void Frockora::makeStatusLine() {
  auto tf = TextField::create();
  tf->setName("internetStatusTF");
  tf->setAutoSize(AutoSize::Left);
  const double barHeight = art_.pbcontainer ? art_.pbcontainer->height() : 0;
  tf->setBoxSize(sv_.stage.stageWidth(), 1.3 * barHeight);
  tf->setPosition(0, 0);
  tf->setSelectable(false);
  tf->setTouchable(false);
  TextFormat fmt;
  fmt.font = "Arial";
  fmt.size = 30;
  fmt.color = 0xFFFFFFFF;
  tf->setFormat(fmt);
  tf->setBackground(true, 0xFF0000FF);
  // Decided once, by the language at start-up: the embedded font for "en", the device's font for
  // other codes.
  tf->setEmbedFonts(state_._lang == "en");
  root_.addChild(tf);
  tf->setVisible(false);
  art_.internetStatusTF = tf;
}

DisplayPtr Frockora::makeSymbol(const std::string& name) const {
  if (!library_.has(name)) {
    trace("shell: the art library has no \"" + name + "\"");
    return nullptr;
  }
  return library_.create(name);
}

void Frockora::scalingwidth(DisplayObject& clip, double fraction) {
  const double w = clip.width(), h = clip.height();
  // Written as "not greater than 0" so that NaN is turned away along with zero and negative sizes;
  // the ratio below would be useless for them.
  if (!(w > 0) || !(h > 0)) return;
  // Taken before the width changes, as the old proportions are lost afterwards. A clip of 400 by
  // 100 with fraction 1 on a screen 800 wide becomes 800 by 200.
  const double ratio = h / w;
  clip.setWidth(fraction * _width);
  clip.setHeight(clip.width() * ratio);
}

void Frockora::scalingheight(DisplayObject& clip, double fraction) {
  const double w = clip.width(), h = clip.height();
  if (!(w > 0) || !(h > 0)) return;
  const double ratio = w / h;
  // The same method led by the height: a clip of 200 by 100 with fraction 0.35 on a screen 1000
  // high becomes 700 by 350.
  clip.setHeight(fraction * _height);
  clip.setWidth(clip.height() * ratio);
}

bool Frockora::onScreen(const DisplayObject& dialog) { return dialog.x() == 0.5 * _width; }

void Frockora::moveOffScreen(DisplayObject& dialog) { dialog.setPosition(-2 * _width, -2 * _height); }

void Frockora::onMainSceneFrame() {
  // Holds the timeline on this frame; otherwise it would play on into the theme scene.
  root_.stop();
  grid_->AddAllIcons();
  language_->hide();
  if (art_.contest_thumb) art_.contest_thumb->setVisible(false);
  if (art_.makeup_thumb) art_.makeup_thumb->setVisible(true);
}

void Frockora::onGameSceneFrame() {
  root_.stop();
  launcher_->AddGame();
}

void Frockora::handleKeys(KeyEvent& e) {
  if (e.keyCode != frk::keys::kBack) return;
  // Suppresses the system's own reaction to the back key in every case, even for a press that is
  // ignored below.
  e.preventDefault();
  if (state_.homeScene) {
    // While the flag is set, further presses on the home scene do nothing, so a quick double press
    // tries one interstitial and opens the dialogs once. A trip to the background clears it.
    if (state_.backKey1) return;
    state_.backKey1 = true;
    pacing_->fn_showInterstitialAd();
    if (!exitDialog_->onScreen()) {
      // The more-apps dialog is opened first so that the exit question, added after it, lies on
      // top. If it is already on screen, it is left as it is.
      if (!moreApps_->onScreen()) moreApps_->createMoreApps();
      exitDialog_->createDialog();
    }
    return;
  }
  if (launcher_->themeShown()) {
    launcher_->backToMain();
  } else {
    // Still loading: the attempt only; the theme opens when its load completes.
    pacing_->fn_showInterstitialAd();
  }
}

void Frockora::deactivate() {
  trace("app: sent to the background");
  if (const auto& cover = art_.dialogBoxViewBlue) {
    // Placed and sized at each trip to the background, so the cover fills the screen wherever it
    // stood before.
    cover->setPosition(0, 0);
    cover->setWidth(_width);
    cover->setHeight(_height);
    cover->setVisible(true);
  }
  state_.backKey1 = false;
  // Registered at the first trip to the background, so an activation before that is not taken for
  // a return. The flag keeps later trips from adding a second listener.
  if (!activateListening_) {
    activateListening_ = true;
    subs_.listen(sv_.app, ev::kActivate, [this](Event&) { activate(); });
  }
}

void Frockora::activate() {
  trace("app: back from the background");
  if (sv_.immersive.immersiveSupported()) sv_.immersive.enter();
}

}  // namespace frk::shell
