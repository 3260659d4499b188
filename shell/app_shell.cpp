/*
 * Builds the shell around the main clip, wires its parts together and moves between the home scene
 * and a theme. The constructor runs the whole start-up in a fixed order: stores, ads and screen
 * metrics first, then the parts that take them, then the steps that call those parts. Afterwards
 * control comes from outside, through two frame scripts on the root, app events and a banner
 * timer. `state_.homeScene` decides what the back key does, and `state_.exitAskedByBackKey` keeps
 * one request to leave from being handled twice. Parts that need each other are linked by
 * callbacks that look up the other part when they run.
 */
#include "shell/app_shell.h"

#include "ads/ads_wrapper.h"
#include "packs/pack_download.h"
#include "packs/pack_installer.h"
#include "platform/display/stage.h"
#include "platform/loop/trace.h"
#include "platform/movie/movie.h"
#include "platform/services/application.h"
#include "platform/services/device_info.h"
#include "platform/services/immersive_mode.h"
#include "platform/services/key_value_store.h"
#include "platform/services/settings.h"
#include "shell/download_views.h"
#include "shell/exit_dialog.h"
#include "shell/home_grid.h"
#include "shell/interstitial_pacing.h"
#include "shell/language_picker.h"
#include "shell/more_apps_dialog.h"
#include "shell/pack_services.h"
#include "shell/screen_metrics.h"
#include "shell/settings_keys.h"
#include "shell/shell_analytics.h"
#include "shell/snapshot_saver.h"
#include "shell/theme_launcher.h"

namespace frk::shell {

namespace {
// Treats an empty string as not set, so a blank ad id reaches the ads wrapper as no id at all.
std::optional<std::string> setting(const Settings& s, const char* key) {
  std::string v = s.getString(key);
  if (v.empty()) return std::nullopt;
  return v;
}

// Gathers the addresses and digests the pack download works with. Unlike `setting`, it passes
// empty values on as they are.
packs::DownloadSettings downloadSettings(const Settings& s) {
  packs::DownloadSettings d;
  d.probeUrl = s.getString(keys::kPacksProbeUrl);
  d.counterEndpoint = s.getString(keys::kPacksCounterEndpoint);
  // Slot i of `fallbackUrl` and `digest` belongs to row i of packs::kPacks, and the keys are a
  // prefix followed by that row's tag. Changing a tag therefore changes which settings are read.
  for (std::size_t i = 0; i < packs::kPacks.size(); ++i) {
    const std::string tag(packs::kPacks[i].tag);
    d.fallbackUrl[i] = s.getString(keys::kPacksFallbackUrlPrefix + tag);
    d.digest[i] = s.getString(keys::kPacksDigestPrefix + tag);
  }
  return d;
}
}  // namespace

// The order of the steps is part of the design. The popup store, the ads wrapper and the screen
// metrics must exist before makeParts, which dereferences or passes them on. The steps after it
// call the parts through their pointers, so none of them can move ahead of it. The device's
// language must be read before makeStatusLine, which compares it with "en".
AppShell::AppShell(ShellServices& services, Clip& root, const MovieLibrary& library)
    : sv_(services), root_(root), symbols_(library), art_(findPlacedArt(root, services.loop.trace())) {
  listenToMainTimeline();
  openPopupStore();
  makeAdsWrapper();
  measureScreen();
  makeParts();  // the pack services take the rigging's column metrics from the screen metrics
  clearUnfinishedInstalls();
  startEventAnalytics();
  readDeviceLanguage();
  makeLanguagePickerAndCatalogue();
  showFirstPromos();
  startWithAnEmptyTheme();
  sizeFixedOverlays();
  startAdvertising();
  makeStatusLine();
  startPageViews();  // the snapshot canvas and encoder are the saver's
  keepRunningAndAwake();
  listenForBackKeyAndBackground();
  alternateBanners();
}

// Takes down whatever could still call into the shell before its members go. Clearing the
// subscriptions drops the app listeners and the banner timer, whose callbacks capture `this`. The
// root clip is passed in from outside and may live longer, so its two frame scripts, which capture
// `this` too, are removed. The launcher goes ahead of the other parts because it was given
// references to several of them.
AppShell::~AppShell() {
  subs_.clear();
  root_.addFrameScript(1, nullptr);
  root_.addFrameScript(2, nullptr);
  launcher_.reset();
}

// ---- Start-up

void AppShell::listenToMainTimeline() {
  // Frame 1 is the home scene and frame 2 the game scene. The destructor clears the same two
  // numbers, so a script added for another frame must be cleared there as well.
  root_.addFrameScript(1, [this] { onMainSceneFrame(); });
  root_.addFrameScript(2, [this] { onGameSceneFrame(); });
}

// The store that remembers the promo pop-up's answer.
void AppShell::openPopupStore() { popupcount_ = &sv_.stores.open(MoreAppsDialog::kPopupStore); }

// Must run before makeParts, since the pacing dereferences `ads_`. An ad kind whose key is not set
// is passed as nullopt, never as an empty id.
void AppShell::makeAdsWrapper() {
  const Settings& s = sv_.settings;
  // No rewarded video and no image interstitial: the shell shows neither.
  ads_ = std::make_unique<ads::AdsWrapper>(sv_.ads, &sv_.stage,
                                           ads::AdsWrapper::Ids{
                                               .application = setting(s, keys::kAdsApplicationId),
                                               .banner = setting(s, keys::kAdsBannerUnitId),
                                               .interstitial = setting(s, keys::kAdsInterstitialUnitId),
                                               .rewardedVideo = std::nullopt,
                                               .exitInterstitial = setting(s, keys::kAdsExitInterstitialUnitId),
                                               .imageInterstitial = std::nullopt,
                                           });
}

// Once; every part is given the result.
void AppShell::measureScreen() {
  // Three measures go in together: the device's full resolution, the stage's size and the visible
  // bounds. Parts made later are handed `screen_`, so this has to come before them.
  const DeviceInfo& d = sv_.device;
  screen_ =
      displaySettings({d.platformName, double(d.screenResolutionX), double(d.screenResolutionY), sv_.stage.stageWidth(),
                       sv_.stage.stageHeight(), d.visibleBounds.w, d.visibleBounds.h, sv_.immersive.supported()});
}

// The order follows the dependencies: a part that takes another by dereference is made after it.
// The pacing and the download views come before the pack services, the exit dialog before the
// more-apps dialog, and the launcher last because it takes the most. Links in the other direction
// are lambdas that read `grid_`, `moreApps_` or `launcher_` when called, so none of those
// callbacks may run before this method has finished.
void AppShell::makeParts() {
  makeAnalytics();
  makePacing();
  makeDownloadViews();
  makePackDownload();
  makeSaver();
  makePackServices();
  makeExitDialog();
  makeMoreApps();
  makeLanguagePicker();
  makeGrid();
  makeLauncher();
}

// What a download that an ended run left unfinished made goes: its staging folder, its stored archive.
void AppShell::clearUnfinishedInstalls() { packs::removeUnfinishedInstalls(sv_.storage); }

void AppShell::startEventAnalytics() {
  // The event analytics are initialised before the first event is logged. The prefix is put
  // directly in front of the event's name, with no separator added here.
  analytics_->initEventAnalytics();
  analytics_->logEvent(analytics_->prefix() + "Dressup App Started");
}

// From here on `state_.language` holds the device's language, for the status line and the first
// entry to the home scene. The parts were handed the field earlier, in makeParts, before this
// value was in it.
void AppShell::readDeviceLanguage() { state_.language = sv_.device.language; }

// The catalogue is handed to the parts in makeParts, before this fill, so a part's constructor
// sees it without what `fill` adds.
void AppShell::makeLanguagePickerAndCatalogue() {
  language_->createDropDown();
  catalogue_.fill();
}

// The promo pop-up is marked visible (placed only when offered); the first banner shows.
void AppShell::showFirstPromos() {
  moreApps_->readyPopup();
  grid_->showFirstBanner();
}

// An empty theme root until the first theme loads.
void AppShell::startWithAnEmptyTheme() { theme_.mcExt = Clip::create(); }

void AppShell::sizeFixedOverlays() { downloads_->sizeAtStartUp(); }

// The stage events, the one initialisation; the pacing timer is the pacing's own.
void AppShell::startAdvertising() {
  // The listeners go on before the initialisation, so that a stage event raised during it finds
  // them in place.
  pacing_->listenOnStage();
  pacing_->callInit();
}

// The download status line, in the art's font only for English.
void AppShell::makeStatusLine() { downloads_->makeStatusLine(state_.language == "en"); }

void AppShell::startPageViews() { analytics_->makeTracker(); }

// Running in the background, and no dimming or sleep.
void AppShell::keepRunningAndAwake() {
  sv_.device.runInBackground = true;
  sv_.device.keepAwake = true;
}

// The back key and the trip to the background, on ARM devices only.
void AppShell::listenForBackKeyAndBackground() {
  // On any other CPU family no listener is added at all. That also rules out the return from the
  // background, as its listener is added by deactivate().
  if (sv_.device.cpuFamily != "ARM") return;
  // An event that is not a KeyEvent is ignored; the cast gives null for it.
  subs_.listen(sv_.app, ev::kKeyDown, [this](Event& e) {
    if (auto* k = e.as<KeyEvent>()) handleKeys(*k);
  });
  subs_.listen(sv_.app, ev::kDeactivate, [this](Event&) { deactivate(); });
}

// The promo banners take turns for the rest of the run.
void AppShell::alternateBanners() {
  // The interval belongs to `subs_`, so clearing that in the destructor ends it before the grid
  // goes.
  subs_.interval(HomeGrid::kBannerIntervalMs, [this] { grid_->changeMoreAppThumb(); });
}

// ---- The parts

void AppShell::makeAnalytics() {
  analytics_ = std::make_unique<ShellAnalytics>(sv_.eventAnalytics, sv_.pageViews, sv_.settings, sv_.loop.trace());
}

// Keeps to the wrapper that `ads_` points at, so the wrapper must not be replaced once the pacing
// is made.
void AppShell::makePacing() { pacing_ = std::make_unique<InterstitialPacing>(sv_.stage, *ads_, sv_.loop.trace()); }

// Made ahead of the pack download and the pack services, since both are given the object itself.
void AppShell::makeDownloadViews() {
  downloads_ = std::make_unique<DownloadViews>(DownloadViews::Needs{.screen = screen_,
                                                                    .stage = sv_.stage,
                                                                    .root = root_,
                                                                    .progressBar = art_.progressBar,
                                                                    .downAlertBox = art_.downAlertBox,
                                                                    .lang = state_.language,
                                                                    .measurer = sv_.measurer});
}

// `screen` here is the download views, not the screen metrics that the other parts receive under
// that name. `unlocked` reaches the grid through `grid_` when it is called, because the grid is
// made several steps later.
void AppShell::makePackDownload() {
  download_ = std::make_unique<packs::PackDownload>(
      packs::PackDownload::Needs{.screen = *downloads_,
                                 .http = sv_.http,
                                 .storage = sv_.storage,
                                 .loop = sv_.loop,
                                 .settings = downloadSettings(sv_.settings),
                                 .themeIds = catalogue_.themeIds,
                                 .unlocked = [this](const packs::PackRow& pack) { grid_->unlockPack(pack); }});
}

// `theme_` is handed over here, and later to the pack services and the launcher, while
// startWithAnEmptyTheme has not yet given it a root clip. Their constructors must not touch
// `theme_.mcExt`.
void AppShell::makeSaver() {
  saver_ = std::make_unique<SnapshotSaver>(SnapshotSaver::Needs{.screen = screen_,
                                                                .gallery = sv_.gallery,
                                                                .symbols = symbols_,
                                                                .root = root_,
                                                                .theme = theme_,
                                                                .trace = sv_.loop.trace()});
}

// Takes four finished parts by dereference: the download views, the pack download, the pacing and
// the saver. A null pointer here would mean that the order in makeParts was changed.
void AppShell::makePackServices() {
  packs_ = std::make_unique<PackServices>(PackServices::Needs{.screen = screen_,
                                                              .storage = sv_.storage,
                                                              .stage = sv_.stage,
                                                              .input = sv_.input,
                                                              .theme = theme_,
                                                              .downloads = *downloads_,
                                                              .download = *download_,
                                                              .pacing = *pacing_,
                                                              .saver = *saver_});
}

// The exit dialog and the more-apps dialog need each other. This one is made first and reaches the
// other through callbacks, so that makeMoreApps can then take `*exitDialog_` directly.
void AppShell::makeExitDialog() {
  exitDialog_ = std::make_unique<ExitDialog>(ExitDialog::Needs{.screen = screen_,
                                                               .root = root_,
                                                               .dialog = art_.exitDialog,
                                                               .opened = [this] { moreApps_->coverForExitDialog(); },
                                                               .dismissed =
                                                                   [this] {
                                                                     // Without this reset handleKeys would go on ignoring
                                                                     // the back key at home after the user had chosen to
                                                                     // stay.
                                                                     state_.exitAskedByBackKey = false;
                                                                     moreApps_->showTitleBlock();
                                                                   },
                                                               .quit = [this] { sv_.app.exit(0); },
                                                               .trace = sv_.loop.trace()});
}

// Dereferences `popupcount_`, which openPopupStore must have set. The language is taken from
// `state_`, the one place the shell keeps it.
void AppShell::makeMoreApps() {
  moreApps_ = std::make_unique<MoreAppsDialog>(MoreAppsDialog::Needs{.screen = screen_,
                                                                     .root = root_,
                                                                     .moreAppsDialog = art_.moreAppsDialog,
                                                                     .moreAppsCover = art_.moreAppsCover,
                                                                     .promoPopup = art_.promoPopup,
                                                                     .lang = state_.language,
                                                                     .settings = sv_.settings,
                                                                     .urls = sv_.urls,
                                                                     .loop = sv_.loop,
                                                                     .assetsDir = sv_.assetsDir,
                                                                     .random = sv_.random,
                                                                     .popupcount = *popupcount_,
                                                                     .pacing = *pacing_,
                                                                     .analytics = *analytics_,
                                                                     .exitDialog = *exitDialog_});
}

void AppShell::makeLanguagePicker() {
  language_ = std::make_unique<LanguagePicker>(LanguagePicker::Needs{.screen = screen_,
                                                                     .root = root_,
                                                                     .symbols = symbols_,
                                                                     .lang = state_.language,
                                                                     .catalogue = catalogue_,
                                                                     .analytics = *analytics_,
                                                                     .measurer = sv_.measurer,
                                                                     .trace = sv_.loop.trace(),
                                                                     .rebuildHome = [this] {
                                                                       // The old grid is torn down first because enterHome
                                                                       // builds it again through onAddedToStage. enterHome
                                                                       // also calls chooseLanguage, so this callback leads
                                                                       // back into the picker that called it.
                                                                       grid_->tearDown();
                                                                       enterHome();
                                                                     }});
}

// Made before the launcher, so opening a theme goes through a lambda that finds `launcher_` at the
// time of the call.
void AppShell::makeGrid() {
  grid_ = std::make_unique<HomeGrid>(HomeGrid::Needs{.screen = screen_,
                                                     .stage = sv_.stage,
                                                     .input = sv_.input,
                                                     .root = root_,
                                                     .symbols = symbols_,
                                                     .makeupBanner = art_.makeupBanner,
                                                     .contestBanner = art_.contestBanner,
                                                     .emptySpace = art_.emptySpace,
                                                     .catalogue = catalogue_,
                                                     .lang = state_.language,
                                                     .urls = sv_.urls,
                                                     .settings = sv_.settings,
                                                     .packs = *packs_,
                                                     .downloads = *downloads_,
                                                     .measurer = sv_.measurer,
                                                     .trace = sv_.loop.trace(),
                                                     .openTheme = [this](int index) { launcher_->gotoGame(index); }});
}

// Takes the most finished parts, which is why it closes makeParts and why the destructor releases
// it first.
void AppShell::makeLauncher() {
  const MovieHost movies{sv_.logic, sv_.measurer, sv_.loop.trace()};
  launcher_ = std::make_unique<ThemeLauncher>(ThemeLauncher::Needs{.screen = screen_,
                                                                   .stage = sv_.stage,
                                                                   .device = sv_.device,
                                                                   .storage = sv_.storage,
                                                                   .assetsDir = sv_.assetsDir,
                                                                   .movies = movies,
                                                                   .loop = sv_.loop,
                                                                   .root = root_,
                                                                   .symbols = symbols_,
                                                                   .loadingImg = art_.loadingImg,
                                                                   .catalogue = catalogue_,
                                                                   .theme = theme_,
                                                                   .analytics = *analytics_,
                                                                   .pacing = *pacing_,
                                                                   .saver = *saver_,
                                                                   .packs = *packs_,
                                                                   .downloads = *downloads_,
                                                                   .leaveHome = [this] {
                                                                     // From this point the back key takes the theme
                                                                     // branch of handleKeys. The flag returns to true in
                                                                     // enterHome.
                                                                     state_.homeScene = false;
                                                                     grid_->leave();
                                                                   }});
}

// ---- The lifecycle

void AppShell::onMainSceneFrame() {
  // Stopping holds the timeline on this frame, so it does not run on into the game scene by
  // itself. Hiding the picker comes after enterHome, which chooses the language and raises the
  // picker.
  root_.stop();
  enterHome();
  language_->hide();
  grid_->showFirstBanner();
}

// Reached when the root arrives at frame 2. It holds the timeline there and leaves building the
// theme to the launcher.
void AppShell::onGameSceneFrame() {
  root_.stop();
  launcher_->AddGame();
}

// Runs each time the home scene is entered: from frame 1 and again when the picker asks for a
// rebuild. The language is chosen before the grid is built, and the trace line then reports the
// one in use. The download text and the picker are brought up to date once the grid is there.
void AppShell::enterHome() {
  state_.homeScene = true;
  language_->chooseLanguage();
  grid_->onAddedToStage();
  sv_.loop.trace()("home: the grid is built in \"" + state_.language + "\"");
  packs_->updateDownloadingTxt();
  language_->raise();
  moreApps_->onHomeEntry();
  // Only the first entry in a run creates the more-apps dialog here; a language change comes
  // through this method again and skips it. The flag is cleared before the call, so an entry
  // caused by it would not create a second one.
  if (state_.firstTime) {
    state_.firstTime = false;
    moreApps_->createMoreApps();
  }
}

// Handles the back key and leaves other keys untouched. preventDefault comes before the branches,
// so the platform's own reaction to the key is held back even when the press is then ignored. At
// home the key asks to leave, in a shown theme it goes back to the main scene, and while a theme
// loads it only attempts an ad.
void AppShell::handleKeys(KeyEvent& e) {
  if (e.keyCode != frk::keys::kBack) return;
  e.preventDefault();
  if (state_.homeScene) {
    // The first press sets the flag, attempts an ad and opens the dialog; a second press ends
    // here, with no further ad. Dismissing the dialog or going to the background clears the flag.
    if (state_.exitAskedByBackKey) return;
    state_.exitAskedByBackKey = true;
    pacing_->fn_showInterstitialAd();
    if (!exitDialog_->onScreen()) {
      // The exit dialog's `opened` callback works on the more-apps dialog, so that one is created
      // first if it is not on screen.
      if (!moreApps_->onScreen()) moreApps_->createMoreApps();
      exitDialog_->createDialog();
    }
    return;
  }
  // `homeScene` alone is not enough to go back, since it is already false while the theme loads.
  if (launcher_->themeShown()) {
    launcher_->backToMain();
  } else {
    // Still loading: the attempt only; the theme opens when its load completes.
    pacing_->fn_showInterstitialAd();
  }
}

// Prepares the shell for being out of sight: the cover is laid over the whole screen, the exit
// request is forgotten, and the return is listened for.
void AppShell::deactivate() {
  sv_.loop.trace()("app: sent to the background");
  // The cover is optional art; without it the rest of the method still runs.
  if (const auto& cover = art_.backgroundCover) {
    cover->setPosition(0, 0);
    cover->setWidth(screen_.width);
    cover->setHeight(screen_.height);
    cover->setVisible(true);
  }
  // If the exit dialog was still up, the next back key at home is handled afresh: it attempts an
  // ad, finds the dialog on screen and creates no second one.
  state_.exitAskedByBackKey = false;
  // The listener is added on the first trip to the background and kept for later ones. Adding it
  // each time would make activate() run twice after the second trip. It also means that an
  // activation before the first trip is not handled here.
  if (!activateListening_) {
    activateListening_ = true;
    subs_.listen(sv_.app, ev::kActivate, [this](Event&) { activate(); });
  }
}

// Enters immersive mode again on each return. It asks immersiveSupported(), a different query from
// the supported() that measureScreen passes to the metrics, so the two answers should not be taken
// for one another.
void AppShell::activate() {
  sv_.loop.trace()("app: back from the background");
  if (sv_.immersive.immersiveSupported()) sv_.immersive.enter();
}

}  // namespace frk::shell
