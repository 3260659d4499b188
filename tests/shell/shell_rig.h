#pragma once
// The whole app in-process on the generated art, driven by script lines, with the display tree and the
// logs open to inspection.

#include <gtest/gtest.h>

#include <memory>
#include <regex>

#include "app/headless_driver.h"
#include "app/runtime.h"
#include "platform/display/clip.h"
#include "platform/display/text_field.h"
#include "shell/app_shell.h"
#include "shell/data/theme_catalogue.h"
#include "shell/shell_art_names.h"
#include "tests/app/driver_rig.h"
#include "tests/support/installed_packs.h"
#include "themes/movie_contract.h"

namespace frk::shell_test {

struct RigOptions {
  std::string lang = "en";
  std::string cpu = "ARM";
  int width = 1080, height = 1920;
  std::string config;               // JSON text, empty for none
  std::filesystem::path dataDir;    // empty: a fresh one
  std::filesystem::path movie;      // the shell movie; empty: the generated one in the assets
  std::filesystem::path assetsDir;  // empty: the generated assets
};

class ShellRig {
 public:
  explicit ShellRig(const RigOptions& o = {}) {
    dir_ = o.dataDir.empty() ? app_test::freshDir("shell") : o.dataDir;
    app::Options opt;
    opt.headless = true;
    opt.dataDir = dir_;
    opt.assetsDir = o.assetsDir.empty() ? std::filesystem::path(FRK_ASSETS_DIR) : o.assetsDir;
    opt.lang = o.lang;
    opt.cpu = o.cpu;
    opt.screenWidth = o.width;
    opt.screenHeight = o.height;
    if (!o.movie.empty()) opt.movie = o.movie;
    if (!o.config.empty()) {
      app_test::writeText(dir_ / "config.json", o.config);
      opt.config = dir_ / "config.json";
    }
    rt_ = std::make_unique<app::Runtime>(opt);
    std::string error;
    started_ = rt_->start(error);
    EXPECT_TRUE(started_) << error;
    driver_ = std::make_unique<app::HeadlessDriver>(*rt_);
  }

  // Runs script lines; the exit code of a run that ended there.
  int run(const std::string& lines) { return driver_->runText(lines); }

  shell::AppShell& shell() { return *dynamic_cast<shell::AppShell*>(rt_->movie()->root()->logic()); }
  Stage& stage() { return rt_->stage(); }
  app::Runtime& runtime() { return *rt_; }
  const std::filesystem::path& dir() const { return dir_; }

  DisplayPtr find(const std::string& name) {
    return std::dynamic_pointer_cast<Container>(stage().self())->findDescendant([&](const DisplayObject& o) {
      return o.name() == name;
    });
  }
  std::shared_ptr<TextField> text(const DisplayPtr& in, const std::string& name) {
    auto c = std::dynamic_pointer_cast<Container>(in);
    auto hit = c ? c->findDescendant([&](const DisplayObject& o) { return o.name() == name; }) : nullptr;
    return std::dynamic_pointer_cast<TextField>(hit);
  }
  // How many objects of that name the stage holds.
  int countNamed(const std::string& name) {
    int n = 0;
    std::dynamic_pointer_cast<Container>(stage().self())->findDescendant([&](const DisplayObject& o) {
      n += o.name() == name;
      return false;
    });
    return n;
  }

  // What the screen shows, read from the display tree as the driver's dump sees it.
  // The shell movie's root clip: its timeline's scenes and the layers the shell puts on it.
  Clip& root() { return *rt_->movie()->root(); }
  // The home screen is up: the main timeline stands on its home scene.
  bool atHome() { return root().currentScene() == shell::names::kMainScene; }
  // The theme movie the shell shows on its root (the clip that holds a dress-up stage), or null.
  ClipPtr themeMovie() {
    for (const auto& child : root().children())
      if (auto clip = std::dynamic_pointer_cast<Clip>(child); clip && clip->childByName(theme::movie::kDressupStage))
        return clip;
    return nullptr;
  }
  // A theme is on screen with the shell's home button over it.
  bool themeShown() { return themeMovie() && find(shell::names::kHomeButton); }
  // The home grid's layer that holds the thumbnails (each named by its theme id), or null without a grid.
  ContainerPtr gridContent() {
    auto thumb = find(std::string(catalogue::themeIds()[0]));
    auto* layer = thumb ? thumb->parent() : nullptr;
    return layer ? std::dynamic_pointer_cast<Container>(layer->self()) : nullptr;
  }

  // The theme the shell last set out to open, as its log tells: the id and the catalogue index.
  struct Opening {
    std::string id;
    int index = -1;
    bool operator==(const Opening&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const Opening& o) {
      return out << o.id << " (" << o.index << ")";
    }
  };
  Opening lastOpening() {
    static const std::regex line(R"re(theme: opening "([^"]*)" \((\d+)\))re");
    Opening last;
    const std::string log = traceLog();
    for (auto it = std::sregex_iterator(log.begin(), log.end(), line); it != std::sregex_iterator(); ++it)
      last = {(*it)[1].str(), std::stoi((*it)[2].str())};
    return last;
  }

  std::vector<nlohmann::json> analytics() { return app_test::readJsonLines(dir_ / "log" / "analytics.jsonl"); }
  std::vector<nlohmann::json> ads() { return app_test::readJsonLines(dir_ / "log" / "ads.jsonl"); }
  std::string urls() { return app_test::readText(dir_ / "log" / "urls.log"); }
  std::string traceLog() { return app_test::readText(dir_ / "log" / "trace.log"); }
  int count(const std::vector<nlohmann::json>& lines, const std::string& key, const std::string& value) {
    int n = 0;
    for (const auto& l : lines)
      if (l.value(key, "") == value) ++n;
    return n;
  }
  // The names of the events sent to the event-analytics service.
  std::vector<std::string> eventNames() {
    std::vector<std::string> out;
    for (const auto& l : analytics())
      if (l.value("service", "") == "flurry" && l.value("call", "") == "logEvent") out.push_back(l.value("name", ""));
    return out;
  }
  // Closes the full-screen advert that an interstitial attempt may have put over the app.
  void dismissAdvert() {
    if (rt_->adNetwork().fullScreenUp()) run("dismissad\n");
  }
  // Closes the first home's more-apps dialog and the promo pop-up it offers.
  void dismissFirstDialogs() {
    run("wait 300\ntapname start\nwait 100\n");
    if (auto pop = find("adcover"); pop && pop->visible() && pop->x() > 0) run("tapname cancelbtn\nwait 50\n");
  }

 private:
  std::filesystem::path dir_;
  std::unique_ptr<app::Runtime> rt_;
  std::unique_ptr<app::HeadlessDriver> driver_;
  bool started_ = false;
};

// A fresh data folder with the three packs unpacked into its storage, as finished downloads leave them.
inline std::filesystem::path dataDirWithPacks() {
  auto dir = app_test::freshDir("packs");
  packs_test::installAllPacks(dir / "storage");
  return dir;
}

}  // namespace frk::shell_test
