/*
 * Picks the platform's source for width and height, then orders the two sides.
 */
#include "shell/screen_metrics.h"

#include <utility>

namespace frk::shell {

ScreenMetrics displaySettings(const ScreenFacts& f) {
  ScreenMetrics m;
  if (f.platformName == "iOS") {
    m.width = f.resolutionY;
    m.height = f.resolutionX;
  } else if (f.platformName == "Android") {
    if (f.immersiveSupported) {
      m.width = f.stageWidth;
      m.height = f.stageHeight;
    } else {
      m.width = f.visibleWidth;
      m.height = f.visibleHeight;
    }
  } else {
    m.width = f.stageWidth;
    m.height = f.stageHeight;
  }
  // On iOS a resolution of 1536 by 2048 arrives here as width 2048, height 1536 and leaves as 1536
  // by 2048.
  if (m.height < m.width) std::swap(m.width, m.height);
  return m;
}

}  // namespace frk::shell
