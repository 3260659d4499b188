#pragma once
// The views of a pack download, over the shell's placed art: the download alert with its dimming layer,
// the progress bar with its caption, percentage and fill, and the status line. The download tells them
// what to show; their texts follow the shell's language. They keep their places as the home grid and
// the themes come and go: the bar at the top of the home while a download runs, above the grid, and out
// of the way of a theme.

#include <functional>
#include <string>

#include "packs/download_screen.h"
#include "platform/display/container.h"
#include "platform/display/screen_metrics.h"
#include "platform/events/event_dispatcher.h"

namespace frk {
class Clip;
class Stage;
class TextMeasurer;
}  // namespace frk
namespace frk::l10n {
struct DownloadTexts;
}

namespace frk::shell {

class DownloadViews : public packs::DownloadScreen {
 public:
  struct Needs {
    ScreenMetrics screen;
    const Stage& stage;
    Clip& root;
    DisplayPtr progressBar;        // placed art
    DisplayPtr downAlertBox;       // the download alert, placed art
    std::string& lang;             // the shell's language; a code without texts turns into "en" here
    const TextMeasurer& measurer;  // the status line's text
  };
  explicit DownloadViews(Needs needs);

  // Start-up: the bar full width at the top and hidden, the alert hidden.
  void sizeAtStartUp();
  // Start-up: the status line, hidden, as high as 1.3 bars; `embeddedFont` for the art's own font.
  void makeStatusLine(bool embeddedFont);
  // The home entry: the bar shown full width at the top while a download runs, hidden otherwise.
  void placeProgressBar(bool downloading);
  // The bar and the status line above everything on the root.
  void raise();
  // A theme opens: the bar hidden, the bar and the alert moved off the right edge.
  void putAside();
  // The bar's caption in the current language.
  void updateDownloadingTxt();

  // packs::DownloadScreen
  void openAlert(std::function<void()> yes, std::function<void()> no) override;
  void closeAlert() override;
  void showStatus(Status line) override;
  void hideStatus() override;
  void showBar() override;
  void hideBar() override;
  void showPercent(int percent) override;

  const DisplayPtr& statusLine() const { return internetStatusTF_; }
  const DisplayPtr& shadow() const { return shadow_; }

 private:
  // The texts for the current language; a code without them reads English and becomes "en".
  const l10n::DownloadTexts& texts();
  void updatedownAlertBoxTxt();

  Needs n_;
  DisplayPtr internetStatusTF_;
  DisplayPtr shadow_;
  ListenerId yesListener_ = 0, noListener_ = 0;
};

}  // namespace frk::shell
