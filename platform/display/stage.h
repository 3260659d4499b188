#pragma once
// The top of the display tree: its size is the device's screen in pixels (one unit is one pixel; the
// stage never scales its content). Each frame it advances the timelines of the clips on it and then
// dispatches "enterFrame" on itself.

#include "platform/display/container.h"

namespace frk {

class Stage : public Container {
 public:
  static std::shared_ptr<Stage> create(double width, double height);

  double stageWidth() const { return w_; }
  double stageHeight() const { return h_; }
  // A later size (a resized window that emulates a device rotation); dispatches "resize".
  void setStageSize(double width, double height);
  std::uint32_t color() const { return color_; }
  void setColor(std::uint32_t argb) {
    color_ = argb | 0xFF000000;
    changed();
  }

  void tickFrame();

  // The object that takes a touch at a stage point: the top-most visible one whose content is under the
  // point, or its nearest interactive ancestor; hidden objects and their children take no touches, and
  // a container that is not touchable and closes its children to touches lets them through to what lies
  // beneath.
  DisplayPtr hitTest(Point stagePoint);

 private:
  Stage() = default;
  double w_ = 0, h_ = 0;
  std::uint32_t color_ = 0xFFFFFFFF;
};

using StagePtr = std::shared_ptr<Stage>;

}  // namespace frk
