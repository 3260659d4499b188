#pragma once
// What a pack download shows the player, and nothing else does: the download alert over a dimming
// layer, the status line and the progress bar. The download decides when; the screen, made by the
// shell over its placed art, knows the art and the words in the current language.

#include <functional>

namespace frk::packs {

class DownloadScreen {
 public:
  enum class Status { Checking, NoNetwork, Failed };

  virtual ~DownloadScreen() = default;
  // The alert, its question and labels written, over a layer that takes every other tap on the
  // screen; `yes` and `no` run from its buttons until it closes.
  virtual void openAlert(std::function<void()> yes, std::function<void()> no) = 0;
  // The layer removed, the buttons let go, the alert hidden.
  virtual void closeAlert() = 0;
  virtual void showStatus(Status line) = 0;
  virtual void hideStatus() = 0;
  // The progress bar at the top of the screen, full width.
  virtual void showBar() = 0;
  virtual void hideBar() = 0;
  // The bar's percentage text and fill.
  virtual void showPercent(int percent) = 0;
};

}  // namespace frk::packs
