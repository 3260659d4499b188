#pragma once
// The button columns of a rigged pack theme, measured against the shell's screen metrics: square
// buttons of 0.09 of the screen height, the first at 0.12 of it, one and a half sides apart, a quarter
// side in from either edge.

#include "platform/display/screen_metrics.h"

namespace frk::packs {

// The shell's display width and height in pixels, portrait.
using ScreenSize = ScreenMetrics;

struct ColumnMetrics {
  double btnHnW = 0;          // the side of a button
  double firstBtnHeight = 0;  // the y of the top button of both columns
  double padding = 0;         // from one button to the next
  double firstX = 0;          // the x of the left column
  double secondX = 0;         // the x of the right column
};

inline ColumnMetrics columnMetricsFor(ScreenSize screen) {
  ColumnMetrics m;
  m.btnHnW = 0.09 * screen.height;
  m.firstBtnHeight = 0.12 * screen.height;
  m.padding = 1.5 * m.btnHnW;
  m.firstX = m.btnHnW / 4;
  m.secondX = screen.width - (m.btnHnW + m.btnHnW / 4);
  return m;
}

}  // namespace frk::packs
