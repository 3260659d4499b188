#pragma once
// Saving the dressed-up scene as a picture in the photo gallery. The overlay save (the shell's save
// button over every theme) shows the saving pop-up, takes the snapshot a second later, reports the
// gallery's answer for another second and removes the pop-up. The PNG save is the path a pack movie's
// own save button takes: the saving overlay stays up while the encoder works in 20 ms slices.

#include <memory>
#include <string>
#include <vector>

#include "platform/display/bitmap_data.h"
#include "platform/display/display_object.h"
#include "platform/display/screen_metrics.h"
#include "platform/loop/subscriptions.h"

namespace frk {
class Clip;
class Gallery;
class PngEncoder;
class Trace;
}  // namespace frk

namespace frk::shell {

class ArtSymbols;
struct CurrentTheme;

class SnapshotSaver {
 public:
  static constexpr double kStepMs = 1000;
  static constexpr double kEncodeMsPerFrame = 20;
  static constexpr const char* kSavedText = "Image Saved";
  static constexpr const char* kNotSavedText = "Image Not Saved";

  struct Needs {
    ScreenMetrics screen;
    Gallery& gallery;
    const ArtSymbols& symbols;  // the saving pop-up
    Clip& root;                 // where the pop-up shows
    const CurrentTheme& theme;  // the movie whose dress-up stage is saved
    Trace& trace;
  };
  explicit SnapshotSaver(Needs needs);
  ~SnapshotSaver();

  // The overlay save button of the current theme: its tap runs save_image.
  void armSaveButton(const DisplayPtr& button);
  void save_image();
  // The PNG save, wired by the pack rigging onto a pack movie's own save button.
  void saveImage(const DisplayPtr& button);

  const BitmapData& myBitmapData() const { return myBitmapData_; }
  bool encoding() const;
  // The pop-ups of overlay saves still on the display.
  std::size_t popupsShown() const { return popups_; }

 private:
  struct OverlaySave;
  void removeSaving(const std::shared_ptr<OverlaySave>& save);
  void showResult(const std::shared_ptr<OverlaySave>& save, bool added);
  void removeSavePopUp(const std::shared_ptr<OverlaySave>& save);
  void encodeProgressHandler(double done, double total);
  void encodeCompleteHandler(bool ok);
  bool permitted() const;

  Needs n_;
  std::weak_ptr<DisplayObject> saveBtn_;
  ListenerId saveListener_ = 0;
  BitmapData myBitmapData_;
  std::unique_ptr<PngEncoder> encoder_;
  std::vector<ListenerId> encoderListeners_;
  Subscriptions subs_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  std::size_t popups_ = 0;
};

}  // namespace frk::shell
