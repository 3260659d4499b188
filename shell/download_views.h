#pragma once
// The views of a pack download: the progress bar with its caption, the download alert and the status
// line. No download runs in this build yet; the views keep their places as the home grid and the themes
// come and go: the bar at the top of the home while a download runs, above the grid, and out of the way
// of a theme.

#include <string>

#include "platform/display/display_object.h"
#include "platform/display/screen_metrics.h"

namespace frk {
class Clip;
class Stage;
}  // namespace frk

namespace frk::shell {

class DownloadViews {
 public:
  struct Needs {
    ScreenMetrics screen;
    const Stage& stage;
    Clip& root;
    DisplayPtr pbcontainer;   // the progress bar, placed art
    DisplayPtr downAlertBox;  // the download alert, placed art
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
  void hideProgressBar();
  // The bar's caption.
  void writeCaption(const std::string& text);

  const DisplayPtr& statusLine() const { return internetStatusTF_; }

 private:
  Needs n_;
  DisplayPtr internetStatusTF_;
};

}  // namespace frk::shell
