#pragma once
// From a tapped thumbnail into the theme and back: the tap tears the grid down and moves to the scene
// "Game"; the game scene loads the theme's movie; on completion the shell lays the movie out with its
// own home and save buttons over it; the home button (or the back key) unloads it and goes home.

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "platform/display/clip.h"
#include "platform/display/screen_metrics.h"
#include "platform/movie/movie_host.h"

namespace frk {
class AppStorage;
class EventLoop;
class MovieLoader;
class Stage;
struct DeviceInfo;
}  // namespace frk

namespace frk::shell {

class ArtSymbols;
class DownloadViews;
class InterstitialPacing;
class PackServices;
class ShellAnalytics;
class SnapshotSaver;
struct Catalogue;
struct CurrentTheme;

class ThemeLauncher {
 public:
  struct Needs {
    ScreenMetrics screen;
    const Stage& stage;               // a built-in movie is fitted to cover it
    const DeviceInfo& device;         // the overlay buttons' y follows its vertical resolution
    AppStorage& storage;              // pack movies
    std::filesystem::path assetsDir;  // built-in movies
    MovieHost movies;                 // binds the movies loaded and measures their text
    EventLoop& loop;
    Clip& root;                 // its timeline's scenes, and the layer the movie shows on
    const ArtSymbols& symbols;  // the overlay buttons
    DisplayPtr loadingImg;      // the loading indicator, placed art
    const Catalogue& catalogue;
    CurrentTheme& theme;  // written here: the theme opened and its movie
    ShellAnalytics& analytics;
    InterstitialPacing& pacing;
    SnapshotSaver& saver;             // the overlay save button
    PackServices& packs;              // the rigging of art-only movies
    DownloadViews& downloads;         // out of the theme's way
    std::function<void()> leaveHome;  // the home scene ends and its grid goes
  };
  explicit ThemeLauncher(Needs needs);
  ~ThemeLauncher();

  // The tap handler of an unlocked thumbnail.
  void gotoGame(int index);
  void removeAllFromMain();
  // The game-scene entry.
  void AddGame();
  void movieLoaded();
  void backToMain();
  void removeAllFromGame();

  // A theme is on the display with its overlay buttons.
  bool themeShown() const { return mybackBtn_ != nullptr; }
  const DisplayPtr& mybackBtn() const { return mybackBtn_; }
  const DisplayPtr& saveBtn() const { return saveBtn_; }
  MovieLoader* loader() const { return myLoader_.get(); }
  // Where the movie file of a catalogue entry lives, relative to the assets or the app storage.
  std::string moviePathFor(int index) const;

 private:
  void startLoading(const std::string& path);
  void onProgress();
  void loadFailed(const std::string& why);
  void showMovie(const ClipPtr& movie);
  void addOverlayButtons();

  Needs n_;
  std::unique_ptr<MovieLoader> myLoader_;
  DisplayPtr mybackBtn_, saveBtn_;
};

}  // namespace frk::shell
