#pragma once
// Everything one run of the app is made of: the loop, the stage, the input, every platform service, the
// logic registry and the loaded main movie (the shell) or a single movie run by itself.

#include <filesystem>
#include <memory>
#include <optional>
#include <random>
#include <string>

#include "ads/ads_log.h"
#include "ads/standin_network.h"
#include "app/options.h"
#include "platform/display/stage.h"
#include "platform/input/input_manager.h"
#include "platform/loop/event_loop.h"
#include "platform/movie/logic_registry.h"
#include "platform/movie/movie.h"
#include "platform/movie/movie_host.h"
#include "platform/net/http_client.h"
#include "platform/render/renderer.h"
#include "platform/render/text_layout.h"
#include "platform/services/app_storage.h"
#include "platform/services/application.h"
#include "platform/services/audio.h"
#include "platform/services/device_info.h"
#include "platform/services/event_analytics.h"
#include "platform/services/file_writer.h"
#include "platform/services/gallery.h"
#include "platform/services/immersive_mode.h"
#include "platform/services/jsonl_recorder.h"
#include "platform/services/key_value_store.h"
#include "platform/services/page_view_analytics.h"
#include "platform/services/settings.h"
#include "platform/services/trace_file.h"
#include "platform/services/url_opener.h"
#include "shell/shell_services.h"

namespace frk::packs {
class RiggingSession;
}

namespace frk::app {

class Runtime {
 public:
  // The main movie of the shell, relative to the assets folder.
  static constexpr const char* kMainMovie = "frockora.fmv";

  explicit Runtime(const Options& options);
  ~Runtime();

  // Loads the settings file, then the shell (or the one movie of --movie) onto the stage.
  bool start(std::string& error);

  const Options& options() const { return options_; }
  EventLoop& loop() { return loop_; }
  Stage& stage() { return *stage_; }
  InputManager& input() { return input_; }
  Application& application() { return app_; }
  Renderer& renderer() { return renderer_; }
  Gallery& gallery() { return gallery_; }
  ImmersiveMode& immersive() { return immersive_; }
  Audio& audio() { return audio_; }
  // What every file of the run is written through: the storage, the stores, the gallery, the outputs.
  FileWriter& files() { return files_; }
  // The stand-in ad network (made with the settings, by start()).
  ads::StandInAdNetwork& adNetwork() { return *adNetwork_; }
  const LogicRegistry& registry() const { return registry_; }
  // The run's text layout: it measures every text field of the run, as the renderer lays it out.
  const text::TextLayout& textLayout() const { return textLayout_; }
  // What the run's movies are made with: its logic, and its text layout as the measurer of their fields.
  MovieHost movieHost() { return {registry_, textLayout_, loop_.trace()}; }
  const std::filesystem::path& dataDir() const { return options_.dataDir; }
  std::shared_ptr<Movie> movie() const { return movie_; }

 private:
  void applySettings();

  Options options_;
  EventLoop loop_;
  net::HttpClient http_;
  text::TextLayout textLayout_;
  StagePtr stage_;
  TraceFile traceFile_;
  Application app_;
  InputManager input_;
  bool fontsReady_;  // the embedded font is registered before the renderer lays out any text
  Renderer renderer_;
  FileWriter files_;
  AppStorage storage_;
  KeyValueStores stores_;
  Gallery gallery_;
  DeviceInfo device_;
  ImmersiveMode immersive_;
  UrlOpener urls_;
  Settings settings_;
  JsonlRecorder analyticsLog_;
  JsonlRecorder adsLog_;
  EventAnalytics eventAnalytics_;
  PageViewAnalytics pageViews_;
  Audio audio_;
  ads::AdsLog adsLogLines_;  // writes adsLog_, each line stamped with the loop's time
  std::unique_ptr<ads::StandInAdNetwork> adNetwork_;
  LogicRegistry registry_;
  std::mt19937 random_;
  std::unique_ptr<shell::ShellServices> shellServices_;
  std::shared_ptr<Movie> movie_;
  std::unique_ptr<packs::RiggingSession> rigging_;  // a pack theme's movie run by itself (--movie)
  EventLoop::HookId frameHook_ = 0;
};

}  // namespace frk::app
