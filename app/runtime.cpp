/*
 * Builds the services of one run, wires them together and puts a movie on the stage. The
 * constructor makes the folders and services and hooks the stage to the loop; start() then loads
 * the settings, applies them, registers the movie logic and loads the movie. That order matters:
 * the ad network exists only once the settings are applied, the shell's services refer to it, and
 * the movie is loaded with the registry filled just before. The destructor lets go of the movie
 * while the services are still alive.
 */
#include "app/runtime.h"

#include <cmath>

#include "app/data_folder.h"
#include "app/runtime_setting_keys.h"
#include "app/settings_schema.h"
#include "app/test_movie.h"
#include "packs/rigging_dispatch.h"
#include "platform/loop/trace.h"
#include "platform/render/fonts.h"
#include "platform/services/file_bytes.h"
#include "shell/app_shell.h"
#include "shell/clip_classes.h"
#include "theme_runtime/theme_logic.h"

namespace frk::app {

namespace {
// A failure to create the folder isn't reported; the path comes back either way, so the call can
// sit inside a member initializer.
std::filesystem::path ensureDir(const std::filesystem::path& p) {
  std::error_code ec;
  std::filesystem::create_directories(p, ec);
  return p;
}
// A file's path, its folder made first.
std::filesystem::path inFolder(const std::filesystem::path& file) {
  ensureDir(file.parent_path());
  return file;
}
}  // namespace

// Members are initialized in the order the header declares them, whatever the order of this list.
// The loop must come early because nearly every service takes its trace, the stage before the
// input, and the file writer before the storage, stores and gallery. fontsReady_ uses a comma
// expression: fonts::init() runs for its effect, before renderer_ is made, and the member just
// becomes true.
Runtime::Runtime(const Options& options)
    : options_(options),
      loop_(options.headless ? TimeMode::Virtual : TimeMode::Real, 60),
      http_(loop_),
      textLayout_(loop_.trace()),
      stage_(Stage::create(options.screenWidth, options.screenHeight)),
      traceFile_(loop_.trace(), inFolder(options.dataDir / data_folder::kTraceLog), [this] { return loop_.now(); }),
      app_(loop_.trace()),
      input_(*stage_, loop_.trace()),
      fontsReady_((fonts::init(fonts::assetFontFiles(options.assetsDir.string()), loop_.trace()), true)),
      renderer_(loop_.trace()),
      storage_(ensureDir(options.dataDir / data_folder::kStorage), files_, loop_.trace()),
      stores_(ensureDir(options.dataDir / data_folder::kStores), files_, loop_.trace()),
      gallery_(ensureDir(options.dataDir / data_folder::kGallery), files_, loop_.trace()),
      urls_(options.dataDir / data_folder::kUrlsLog, !options.headless, loop_.trace(), &loop_),
      settings_(loop_.trace()),
      analyticsLog_(options.dataDir / data_folder::kAnalyticsLog, loop_.trace()),
      adsLog_(options.dataDir / data_folder::kAdsLog, loop_.trace()),
      eventAnalytics_(analyticsLog_),
      pageViews_(analyticsLog_),
      audio_(loop_.trace()),
      adsLogLines_([this](const nlohmann::json& j) { adsLog_.record(j); }, [this] { return loop_.now(); }) {
  loop_.setExternalWaitLimit(options.netWaitMs);
  stage_->setColor(0xFF000000);
  // Writes a kill or a crash interrupted left their temporary files behind; nothing else writes yet.
  if (const RemovedFiles removed = removeUnfinishedWrites(options.dataDir); removed.files > 0)
    loop_.trace()("app: removed " + std::to_string(removed.files) + " temporary files of unfinished writes (" +
                  std::to_string(removed.bytes) + " bytes)");
  // Each frame: the stage's timelines and enter-frame first, then everything else hooked on the loop.
  frameHook_ = loop_.addFrameHook([this] { stage_->tickFrame(); }, -100);

  // Only a starting value: applySettings() replaces it with the platform setting.
  device_.platformName = "Android";
  device_.setScreenResolution(options.screenWidth, options.screenHeight);
  device_.setVisibleBounds({0, 0, double(options.screenWidth), double(options.screenHeight)});
  device_.cpuFamily = options.cpu;
  device_.setLanguage(options.lang);
  // Has to precede start(): without --config nothing is loaded, and applySettings() reads the
  // defaults declared here.
  declareSettings(settings_);
}

Runtime::~Runtime() {
  // The rigging was set up on the movie's root, so it goes before the movie. Emptying the stage
  // then drops its hold on that root while the shell services, which the shell's logic was given
  // by reference, still exist.
  rigging_.reset();
  movie_.reset();
  stage_->removeChildren();
  loop_.removeFrameHook(frameHook_);
}

void Runtime::applySettings() {
  namespace sk = setting_keys;
  device_.platformName = settings_.getString(sk::kDevicePlatform);
  immersive_.setSupported(settings_.getBool(sk::kImmersiveSupported));
  immersive_.setImmersiveSupported(settings_.getBool(sk::kImmersiveModeSupported));
  gallery_.setPermissionStatus(settings_.getString(sk::kGalleryPermission));
  gallery_.setRequestOutcome(settings_.getString(sk::kGalleryRequestOutcome));
  gallery_.setSupportsAdd(settings_.getBool(sk::kGallerySupportsAdd));
  eventAnalytics_.setSupported(settings_.getBool(sk::kEventAnalyticsSupported));
  // Made here and not in the constructor because its configuration comes from the settings. Until
  // this has run, adNetwork() would dereference a null pointer.
  adNetwork_ = std::make_unique<ads::StandInAdNetwork>(
      ads::readStandInConfig(settings_, options_.headless),
      ads::StandInAdNetwork::Needs{loop_, *stage_, app_, adsLogLines_, textLayout_});
  double seed = settings_.getNumber(sk::kRandomSeed);
  // The seed arrives as a double, so it is checked before the cast to 32 bits: 2.5 differs from
  // its floor of 2 and is taken as 0. NaN fails the negated test as well.
  if (!(seed >= 0 && seed <= 4294967295.0 && seed == std::floor(seed))) {
    loop_.trace()(std::string("settings: \"") + sk::kRandomSeed +
                  "\" must be a whole number from 0 to 4294967295; it is taken as 0");
    seed = 0;
  }
  // Zero stands for no chosen seed: a headless run then uses 1, so that it repeats, and a window
  // run draws a fresh one. Headless, 0 and 1 therefore give the same sequence.
  random_.seed(seed != 0           ? static_cast<std::uint32_t>(seed)
               : options_.headless ? 1u
                                   : static_cast<std::uint32_t>(std::random_device{}()));
}

bool Runtime::start(std::string& error) {
  if (options_.config && !settings_.load(*options_.config, &error)) return false;
  applySettings();

  const theme::ThemeHost themes{*stage_, input_, gallery_, device_, loop_.trace()};
  theme::registerThemeLogic(registry_, themes);
  registerTestMovieLogic(registry_, themes);
  shell::registerShellClipClasses(registry_);

  // The last member draws from random_, so all users of this function share one seeded sequence,
  // and an extra draw anywhere shifts the numbers that follow.
  shellServices_ = std::make_unique<shell::ShellServices>(shell::ShellServices{
      loop_, *stage_, app_, input_, storage_, stores_, gallery_, device_, immersive_, urls_, settings_, eventAnalytics_,
      pageViews_, ads::AdPlatform{*adNetwork_, audio_, adsLogLines_, loop_.trace()}, http_, registry_, textLayout_,
      options_.assetsDir, [this] { return std::uniform_real_distribution<double>(0.0, 1.0)(random_); }});
  // The factory below keeps this raw pointer, so it may only be called while shellServices_ lives.
  // It must be registered before loadMovieFile(), which gets the registry through movieHost().
  shell::ShellServices* services = shellServices_.get();
  registry_.add(shell::AppShell::kClassName, "", [services](Clip& root, const MovieLibrary& library) {
    return std::make_unique<shell::AppShell>(*services, root, library);
  });

  const std::filesystem::path path = options_.movie ? *options_.movie : options_.assetsDir / kMainMovie;
  movie_ = loadMovieFile(path.string(), movieHost(), &error);
  if (!movie_) {
    error = "cannot start: " + error;
    return false;
  }
  stage_->addChild(movie_->root());
  loop_.trace()("app: started with " + path.string());
  // A pack theme's art-only movie run by itself is fitted and rigged as the shell rigs it in the app.
  if (options_.movie && packs::riggingTableFor(path.stem().string())) {
    // The rigging table is chosen by file name without folder or extension. No shell runs here to
    // save a picture, so that callback only writes a trace line.
    const packs::ScreenSize screen{double(options_.screenWidth), double(options_.screenHeight)};
    rigging_ = packs::setupTheme(
        path.stem().string(), movie_->root(),
        packs::RiggingHost{*stage_, input_, screen, packs::columnMetricsFor(screen), [] {},
                           [this](const DisplayPtr&) { loop_.trace()("app: saving is the app shell's"); }});
  }
  return true;
}

}  // namespace frk::app
