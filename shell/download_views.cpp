/*
 * Drives the placed art of a pack download: an alert over a dimming layer, a progress bar and a
 * line of status text. At start-up the bar is sized and the status line made; later the download
 * opens and closes the alert, moves the bar on and shows a status through the overridden methods.
 * Captions are written from the texts of the shell's language. Missing art is skipped, so the
 * other views still work without it.
 */
#include "shell/download_views.h"

#include "platform/display/clip.h"
#include "platform/display/shape.h"
#include "platform/display/stage.h"
#include "platform/display/text_field.h"
#include "shell/data/download_texts.h"
#include "shell/data/languages.h"
#include "shell/dialog_helpers.h"
#include "shell/shell_art_names.h"

namespace frk::shell {

namespace {
// The alert's texts and the bar's caption are drawn with the device's fonts in every language.
void writeDeviceText(const std::shared_ptr<TextField>& field, std::string_view text) {
  // Lets callers pass the result of a lookup straight in, found or not.
  if (!field) return;
  field->setEmbedFonts(false);
  field->setSelectable(false);
  field->setText(std::string(text));
}
}  // namespace

DownloadViews::DownloadViews(Needs needs) : n_(std::move(needs)) {}

const l10n::DownloadTexts& DownloadViews::texts() {
  const l10n::DownloadTexts& t = l10n::downloadTexts(n_.lang);
  // The language is a reference to the shell's own string, so reading the texts can change the
  // language of the whole shell, not just of these views.
  if (!l10n::languageOf(n_.lang)) n_.lang = "en";
  return t;
}

void DownloadViews::sizeAtStartUp() {
  if (const auto& bar = n_.progressBar) {
    n_.screen.scalingwidth(*bar, 1);
    bar->setPosition(0, 0);
    bar->setVisible(false);
  }
  if (n_.downAlertBox) n_.downAlertBox->setVisible(false);
}

void DownloadViews::makeStatusLine(bool embeddedFont) {
  auto tf = TextField::create(n_.measurer);
  tf->setName("internetStatusTF");
  tf->setAutoSize(AutoSize::Left);
  // Takes the bar's height at this moment: a bar 40 high gives a line of 52, no bar gives 0. A
  // later resize of the bar does not reach the line.
  const double barHeight = n_.progressBar ? n_.progressBar->height() : 0;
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
  if (downloading) showBar();
  else hideBar();
}

void DownloadViews::raise() {
  // The status line comes second, so it ends up over the bar.
  for (const DisplayPtr& top : {n_.progressBar, internetStatusTF_})
    if (top) n_.root.addChild(top);
}

void DownloadViews::putAside() {
  if (const auto& bar = n_.progressBar) {
    bar->setVisible(false);
    // With x at the screen width the left edge sits on the right border. showBar brings the bar
    // back to 0, and openAlert places the alert anew.
    bar->setX(n_.screen.width);
  }
  if (n_.downAlertBox) n_.downAlertBox->setX(n_.screen.width);
}

void DownloadViews::updateDownloadingTxt() {
  auto field = childText(childBox(n_.progressBar, names::kDownloadTxt), names::kTextIn);
  if (field) field->setAutoSize(AutoSize::Left);
  writeDeviceText(field, texts().caption);
}

void DownloadViews::updatedownAlertBoxTxt() {
  const auto& box = n_.downAlertBox;
  const l10n::DownloadTexts& t = texts();
  writeDeviceText(childText(box, names::kDownloadTxt), t.question);
  writeDeviceText(childText(childBox(box, names::kNoButton), names::kAlertNoLabel), t.no);
  writeDeviceText(childText(childBox(box, names::kYesButton), names::kAlertYesLabel), t.yes);
}

void DownloadViews::openAlert(std::function<void()> yes, std::function<void()> no) {
  const auto& alert = n_.downAlertBox;
  if (!alert) return;
  // Clears what an earlier opening left, so a second call neither stacks dimming layers nor leaves
  // old callbacks on the buttons.
  closeAlert();
  // Over everything, taking every tap outside the alert.
  auto shadow = Container::create();
  shadow->setName("shadow");
  auto dim = Shape::create();
  dim->fill(0xFF000000).rect(0, 0, n_.screen.width, n_.screen.height);
  shadow->addChild(dim);
  shadow->setAlpha(0.6);
  n_.root.addChild(shadow);
  shadow_ = shadow;
  // A failure line of an earlier attempt has been read by now.
  hideStatus();
  updatedownAlertBoxTxt();
  // Scaling comes before placing, because centring needs the final height. On a screen of 800 by
  // 480 the alert is 560 wide at x 120, which leaves 120 on both sides; if it is then 200 high, y
  // is 140.
  n_.screen.scalingwidth(*alert, 0.7);
  alert->setPosition(0.15 * n_.screen.width, n_.screen.height / 2 - alert->height() / 2);
  alert->setVisible(true);
  // A tap only runs the callback, and an empty one does nothing. The alert stays open until
  // closeAlert is called.
  auto onTap = [](std::function<void()> fn) {
    return [fn = std::move(fn)](Event&) {
      if (fn) fn();
    };
  };
  if (auto b = childBox(alert, names::kYesButton))
    yesListener_ = b->addEventListener(ev::kClick, onTap(std::move(yes)));
  if (auto b = childBox(alert, names::kNoButton)) noListener_ = b->addEventListener(ev::kClick, onTap(std::move(no)));
  // Added after the dimming layer, so the alert lies above it and its buttons can be tapped.
  n_.root.addChild(alert);
}

void DownloadViews::closeAlert() {
  if (shadow_ && shadow_->parent()) shadow_->parent()->removeChild(shadow_.get());
  shadow_.reset();
  const auto& alert = n_.downAlertBox;
  if (!alert) return;
  // An id of 0 means that no listener is set, which makes closing an alert that was never opened
  // harmless.
  if (auto b = childBox(alert, names::kYesButton); b && yesListener_) b->removeEventListener(ev::kClick, yesListener_);
  if (auto b = childBox(alert, names::kNoButton); b && noListener_) b->removeEventListener(ev::kClick, noListener_);
  yesListener_ = noListener_ = 0;
  alert->setVisible(false);
}

void DownloadViews::showStatus(Status line) {
  // Null until makeStatusLine has run; a status shown before that is dropped.
  auto tf = std::dynamic_pointer_cast<TextField>(internetStatusTF_);
  if (!tf) return;
  const l10n::DownloadTexts& t = texts();
  tf->setText(std::string(line == Status::Checking ? t.checking : line == Status::NoNetwork ? t.noNetwork : t.failed));
  tf->setVisible(true);
}

void DownloadViews::hideStatus() {
  if (internetStatusTF_) internetStatusTF_->setVisible(false);
}

void DownloadViews::showBar() {
  const auto& bar = n_.progressBar;
  if (!bar) return;
  bar->setVisible(true);
  bar->setPosition(0, 0);
  n_.screen.scalingwidth(*bar, 1);
}

void DownloadViews::hideBar() {
  if (n_.progressBar) n_.progressBar->setVisible(false);
}

void DownloadViews::showPercent(int percent) {
  if (auto text = childText(n_.progressBar, names::kPercentText)) text->setText(std::to_string(percent) + "%");
  auto c = std::dynamic_pointer_cast<Container>(n_.progressBar);
  const DisplayPtr fill = c ? c->childByName(names::kBarFill) : nullptr;
  const DisplayPtr frame = c ? c->childByName(names::kBarFrame) : nullptr;
  // The fill is a share of the frame's width: 45 percent of a frame 300 wide gives 135. The
  // percentage is used as given, so callers keep it between 0 and 100.
  if (fill && frame) fill->setWidth(percent * frame->width() / 100);
}

}  // namespace frk::shell
