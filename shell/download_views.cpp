#include "shell/download_views.h"

#include "platform/display/clip.h"
#include "platform/display/stage.h"
#include "platform/display/text_field.h"
#include "shell/dialog_helpers.h"
#include "shell/shell_art_names.h"

namespace frk::shell {

DownloadViews::DownloadViews(Needs needs) : n_(std::move(needs)) {}

void DownloadViews::sizeAtStartUp() {
  if (const auto& bar = n_.pbcontainer) {
    n_.screen.scalingwidth(*bar, 1);
    bar->setPosition(0, 0);
    bar->setVisible(false);
  }
  if (n_.downAlertBox) n_.downAlertBox->setVisible(false);
}

void DownloadViews::makeStatusLine(bool embeddedFont) {
  auto tf = TextField::create();
  tf->setName("internetStatusTF");
  tf->setAutoSize(AutoSize::Left);
  const double barHeight = n_.pbcontainer ? n_.pbcontainer->height() : 0;
  tf->setBoxSize(n_.stage.stageWidth(), 1.3 * barHeight);
  tf->setPosition(0, 0);
  tf->setSelectable(false);
  tf->setTouchable(false);
  TextFormat fmt;
  fmt.font = "Arial";
  fmt.size = 30;
  fmt.color = 0xFFFFFFFF;
  tf->setFormat(fmt);
  tf->setBackground(true, 0xFF0000FF);
  tf->setEmbedFonts(embeddedFont);
  n_.root.addChild(tf);
  tf->setVisible(false);
  internetStatusTF_ = tf;
}

void DownloadViews::placeProgressBar(bool downloading) {
  const auto& bar = n_.pbcontainer;
  if (!bar) return;
  if (downloading) {
    bar->setVisible(true);
    bar->setPosition(0, 0);
    n_.screen.scalingwidth(*bar, 1);
  } else {
    bar->setVisible(false);
  }
}

void DownloadViews::raise() {
  for (const DisplayPtr& top : {n_.pbcontainer, internetStatusTF_})
    if (top) n_.root.addChild(top);
}

void DownloadViews::putAside() {
  if (const auto& bar = n_.pbcontainer) {
    bar->setVisible(false);
    bar->setX(n_.screen.width);
  }
  if (n_.downAlertBox) n_.downAlertBox->setX(n_.screen.width);
}

void DownloadViews::hideProgressBar() {
  if (n_.pbcontainer) n_.pbcontainer->setVisible(false);
}

void DownloadViews::writeCaption(const std::string& text) {
  auto field = childText(childBox(n_.pbcontainer, names::kDownloadTxt), names::kTextIn);
  if (field) field->setText(text);
}

}  // namespace frk::shell
