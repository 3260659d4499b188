#pragma once
// The stand-in for the phone's immersive full-screen mode (system bars hidden). On the desktop the window
// is already all app, so entering only records that the app asked.

namespace frk {

class ImmersiveMode {
 public:
  // The full-screen service is there at all.
  bool supported() const { return supported_; }
  void setSupported(bool s) { supported_ = s; }
  // The device can hide its system bars.
  bool immersiveSupported() const { return immersive_; }
  void setImmersiveSupported(bool s) { immersive_ = s; }

  // Counts only the requests the device could honour.
  void enter() {
    if (supported_ && immersive_) ++enters_;
  }
  int enterCount() const { return enters_; }
  bool active() const { return enters_ > 0; }

 private:
  bool supported_ = true;
  bool immersive_ = true;
  int enters_ = 0;
};

}  // namespace frk
