#pragma once
// What the home grid and the launch need of the theme packs: whether a pack is installed (its folder
// exists in the app's storage), the download flag, the locked thumbnail's tap, the progress caption and
// the rigging of art-only pack themes. The download itself is not part of this build yet: a tap on a
// locked thumbnail is logged.

#include <memory>
#include <string>

namespace frk::packs {
class RiggingSession;
}

namespace frk::shell {

class Frockora;

class PackServices {
 public:
  explicit PackServices(Frockora& shell);
  ~PackServices();

  bool isDownloading = false;
  int downloadIndex = -1;

  // The pack folder of a catalogue index exists (built-in indices are always "installed").
  bool packInstalled(int index) const;
  // The tap on a locked pack thumbnail.
  void showAlertBox(int index);
  // The progress bar's caption in the current language.
  void updateDownloadingTxt();
  // The rigging of an art-only pack theme (catalogue 61-111) after its movie has loaded.
  void setupTheme();
  // The movie is going: its rigging ends with it.
  void endRigging();
  const packs::RiggingSession* rigging() const { return rigging_.get(); }

 private:
  Frockora& shell_;
  std::unique_ptr<packs::RiggingSession> rigging_;
};

}  // namespace frk::shell
