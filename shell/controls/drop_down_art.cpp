/*
 * Builds the drop-down's placeholder art from plain shapes, adding the arrow after the box so that
 * it draws on top.
 */
#include "shell/controls/drop_down_art.h"

#include "platform/display/shape.h"
#include "shell/controls/drop_down_names.h"

namespace frk::shell {

ClipPtr createDropDownArt() {
  auto art = Clip::create();

  auto bkg = Clip::create();
  bkg->setName(drop_down_names::kBox);
  auto frame = Shape::create();
  frame->fill(0xFF8C8C8C).rect(0, 0, 100, 24);
  // Inset by 1 on every side (1 + 98 = 99 of 100), which leaves the grey showing as a border.
  frame->fill(0xFFF4F4F4).rect(1, 1, 98, 22);
  bkg->addChild(frame);
  art->addChild(bkg);

  auto arrow = Clip::create();
  arrow->setName(drop_down_names::kArrow);
  auto tri = Shape::create();
  tri->fill(0xFF404040).polygon({{-5, -3}, {5, -3}, {0, 3}});
  arrow->addChild(tri);
  art->addChild(arrow);

  return art;
}

}  // namespace frk::shell
