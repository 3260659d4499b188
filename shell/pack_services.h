#pragma once
// What the home grid and the launch need of the theme packs: whether a pack is installed (its folder
// exists in the app's storage), the download flag, the locked thumbnail's tap (the download's alert),
// the progress caption and the rigging of art-only pack themes.

#include <memory>
#include <string>

#include "packs/column_metrics.h"
#include "platform/display/screen_metrics.h"

namespace frk {
class AppStorage;
class InputManager;
class Stage;
namespace packs {
class PackDownload;
class RiggingSession;
}  // namespace packs
}  // namespace frk

namespace frk::shell {

class DownloadViews;
class InterstitialPacing;
class SnapshotSaver;
struct CurrentTheme;

class PackServices {
 public:
  struct Needs {
    ScreenMetrics screen;
    AppStorage& storage;
    Stage& stage;
    InputManager& input;
    const CurrentTheme& theme;  // the pack movie to rig
    DownloadViews& downloads;   // the caption's bar
    packs::PackDownload& download;
    InterstitialPacing& pacing;  // the rigging's interstitial attempt
    SnapshotSaver& saver;        // the PNG save behind a rigged movie's own save button
  };
  explicit PackServices(Needs needs);
  ~PackServices();

  // A confirmed download has not finished.
  bool isDownloading() const;

  // The pack folder of a catalogue index exists (built-in indices are always "installed").
  bool packInstalled(int index) const;
  // The tap on a locked pack thumbnail.
  void showAlertBox(int index);
  // The progress bar's caption in the current language.
  void updateDownloadingTxt();
  // The rigging of an art-only pack theme after its movie has loaded.
  void setupTheme();
  // The movie is going: its rigging ends with it.
  void endRigging();
  const packs::RiggingSession* rigging() const { return rigging_.get(); }
  // The button columns of a rigged theme, set at start-up from the screen metrics.
  const packs::ColumnMetrics& columns() const { return columns_; }

 private:
  Needs n_;
  packs::ColumnMetrics columns_;
  std::unique_ptr<packs::RiggingSession> rigging_;
};

}  // namespace frk::shell
