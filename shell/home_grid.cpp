#include "shell/home_grid.h"

#include <cmath>

#include "platform/display/clip.h"
#include "platform/display/shape.h"
#include "platform/display/stage.h"
#include "platform/display/text_field.h"
#include "platform/input/touch_scroller.h"
#include "platform/loop/trace.h"
#include "platform/services/app_storage.h"
#include "platform/services/settings.h"
#include "platform/services/url_opener.h"
#include "shell/catalogue.h"
#include "shell/frockora.h"
#include "shell/language_picker.h"
#include "shell/more_apps_dialog.h"
#include "shell/pack_services.h"
#include "shell/settings_keys.h"
#include "shell/shell_art_names.h"
#include "shell/theme_launcher.h"

namespace frk::shell {

namespace {
ContainerPtr filledLayer(double w, double h, std::uint32_t rgb) {
  auto layer = Container::create();
  auto fill = Shape::create();
  fill->fill(0xFF000000 | rgb).rect(0, 0, w, h);
  layer->addChild(fill);
  return layer;
}
}  // namespace

HomeGrid::HomeGrid(Frockora& shell) : shell_(shell) {}

HomeGrid::~HomeGrid() = default;

void HomeGrid::AddAllIcons() {
  auto& st = shell_.state();
  st.homeScene = true;
  shell_.language().chooseLanguage();
  onAddedToStage();
  trace("home: the grid is built in \"" + st._lang + "\"");
  shell_.packs().updateDownloadingTxt();
  shell_.language().raise();
  shell_.moreApps().onHomeEntry();
  if (st.firstTime) {
    st.firstTime = false;
    shell_.moreApps().createMoreApps();
  }
}

Point HomeGrid::scrollPosition() const { return scroll_ ? scroll_->scrollPosition() : Point{}; }

void HomeGrid::tearDown() {
  if (scroll_) scroll_->detach();
  scroll_.reset();
  if (container_ && container_->parent()) container_->parent()->removeChild(container_.get());
  container_.reset();
}

DisplayPtr HomeGrid::makeThumbnail(int index, double side) {
  const std::string& id = shell_.catalogue().themeIds[static_cast<std::size_t>(index)];
  DisplayPtr thumb = shell_.makeSymbol(names::thumbnail(id));
  if (!thumb) {
    // A stand-in of the same size that still opens its theme.
    trace("home: no thumbnail art \"" + names::thumbnail(id) + "\"; a placeholder stands in");
    auto holder = Clip::create();
    auto face = Shape::create();
    face->fill(0xFF8890A8).roundRect(0, 0, side, side, side / 8);
    holder->addChild(face);
    thumb = holder;
  }
  thumb->setName(id);
  thumb->setWidth(side);
  thumb->setHeight(side);
  return thumb;
}

void HomeGrid::onAddedToStage() {
  auto& st = shell_.state();
  auto& art = shell_.art();
  Clip& root = shell_.root();
  const double W0 = Frockora::_width, H0 = Frockora::_height;

  // 1. Progress bar.
  if (art.pbcontainer) {
    if (shell_.packs().isDownloading) {
      art.pbcontainer->setVisible(true);
      art.pbcontainer->setPosition(0, 0);
      Frockora::scalingwidth(*art.pbcontainer, 1);
    } else {
      art.pbcontainer->setVisible(false);
    }
  }

  // 2. Layers.
  container_ = filledLayer(W0, H0, 0x000000);
  root.addChild(container_);
  bg_ = filledLayer(W0, H0, 0x0000FF);
  container_->addChild(bg_);
  content_ = filledLayer(W0, H0, 0x0000FF);

  // 3. First row, below the logo for English.
  double rowY = 0.05 * W0;
  logo_.reset();
  if (st._lang == "en") {
    logo_ = shell_.makeSymbol(names::kLogo);
    if (logo_) {
      Frockora::scalingwidth(*logo_, 0.9);
      logo_->setPosition(0.05 * W0, 0.05 * W0);
      content_->addChild(logo_);
      rowY = logo_->height() + 0.1 * W0;
    }
  }

  // 4. Pack test: only the folder counts.
  const bool packInstalled[3] = {shell_.packs().packInstalled(56), shell_.packs().packInstalled(61),
                                 shell_.packs().packInstalled(96)};
  auto installed = [&](int i) { return i <= 60 ? packInstalled[0] : i <= 95 ? packInstalled[1] : packInstalled[2]; };

  // 5. Thumbnails.
  tapListeners_.clear();
  const int count = static_cast<int>(shell_.catalogue().size());
  int column = 0;
  double lastRowY = rowY;
  DisplayPtr thumb0;
  for (int i = 0; i < count; ++i) {
    const double W = std::floor(content_->width());
    const double g = 0.0625 * W, s = 0.25 * W;
    if (i == 15) {
      // The promo band: both banners in one place, between thumbnails 14 and 15.
      const double bandY = rowY - 2.2 * g + 1.2 * g;  // rowY is already the sixth row's: step back
      wireBanners();
      for (const DisplayPtr& banner : {art.makeup_thumb, art.contest_thumb}) {
        if (!banner) continue;
        Frockora::scalingwidth(*banner, 0.85);
        banner->setPosition(W0 / 2, bandY);
        content_->addChild(banner);
      }
      rowY = bandY + (art.makeup_thumb ? art.makeup_thumb->height() : 0);
    }
    DisplayPtr thumb = makeThumbnail(i, s);
    thumb->setPosition(column == 0 ? g : column == 1 ? 6 * g : 11 * g, rowY);
    content_->addChild(thumb);
    if (i == 0) thumb0 = thumb;
    lastRowY = rowY;

    if (i <= kLastBuiltIn || installed(i)) {
      unlock(thumb, i);
    } else {
      tapListeners_[i] = thumb->addEventListener(ev::kClick, [this, i](Event&) { shell_.packs().showAlertBox(i); });
      thumb->setAlpha(0.5);
      addBorder(thumb, i);
    }

    // The label under the thumbnail.
    auto label = TextField::create();
    label->setName("label" + std::to_string(i));
    label->setBoxSize(1.04 * s, s / 4);
    label->setWordWrap(true);
    label->setMultiline(true);
    label->setAutoSize(AutoSize::Left);
    label->setSelectable(false);
    label->setTouchable(false);
    TextFormat fmt;
    fmt.font = "MyFont";
    fmt.size = std::round(s / 8);
    fmt.color = 0xFFFFFFFF;
    label->setFormat(fmt);
    label->setEmbedFonts(st._lang == "en");
    label->setText(shell_.catalogue().themeName[static_cast<std::size_t>(i)]);
    label->setPosition(thumb->x(), thumb->y() + s);
    content_->addChild(label);

    if (++column == 3) {
      column = 0;
      rowY += s + 2.2 * g;
    }
  }

  // 6. The invisible bottom spacer after the last row.
  if (art.emptySpace) {
    const double g = 0.0625 * std::floor(content_->width());
    art.emptySpace->setAlpha(0);
    art.emptySpace->setPosition(0, lastRowY + (thumb0 ? thumb0->height() : 0));
    art.emptySpace->setHeight(std::round(6 * g));
    content_->addChild(art.emptySpace);
  }

  // 7-8. Into the container, fitted to cover the stage.
  container_->addChild(content_);
  const Stage& stage = shell_.services().stage;
  const double cw = content_->width(), ch = content_->height();
  if (cw > 0 && ch > 0) {
    double scale = stage.stageWidth() / cw;
    if (ch * scale < stage.stageHeight()) scale = stage.stageHeight() / ch;
    content_->setScale(scale);
  }

  // 9. Touch scrolling, vertical only.
  scroll_ = std::make_unique<TouchScroller>(shell_.services().input, content_, container_, Rect{0, 0, W0, H0});

  // 10. The download's progress bar and status line stay above the grid.
  for (const DisplayPtr& top : {art.pbcontainer, art.internetStatusTF})
    if (top) root.addChild(top);

  // 11. Back to where the player was, at once.
  scroll_->setScrollPosition(st.scrollPt);
}

void HomeGrid::unlock(const DisplayPtr& thumbnail, int index) {
  if (auto it = tapListeners_.find(index); it != tapListeners_.end()) thumbnail->removeEventListener(ev::kClick, it->second);
  thumbnail->setAlpha(1);
  tapListeners_[index] =
      thumbnail->addEventListener(ev::kClick, [this, index](Event&) { shell_.launcher().gotoGame(index); });
}

void HomeGrid::addBorder(const DisplayPtr& thumbnail, int index) {
  lettBordermc = thumbnail;
  DisplayPtr border = shell_.makeSymbol(packBorderFor(index));
  auto* holder = dynamic_cast<Container*>(thumbnail.get());
  if (!border || !holder) return;
  if (index <= 60) mcborder = border;
  else if (index <= 95) mcborder1 = border;
  else mcborder2 = border;
  const bool hadChildren = holder->numChildren() > 0;
  border->setWidth(thumbnail->width() / thumbnail->scaleX());
  border->setHeight(thumbnail->height() / thumbnail->scaleY());
  border->setPosition(0, 0);
  holder->addChild(border);
  // One step down: just under the thumbnail's former top child.
  if (hadChildren) holder->setChildIndex(border.get(), holder->numChildren() - 2);
}

void HomeGrid::wireBanners() {
  // The banners are placed art that outlives every grid: one handler each, however many builds.
  if (bannersWired_) return;
  bannersWired_ = true;
  if (auto& b = shell_.art().makeup_thumb) b->addEventListener(ev::kClick, [this](Event&) { openMakeupAppLink(); });
  if (auto& b = shell_.art().contest_thumb) b->addEventListener(ev::kClick, [this](Event&) { openContestAppLink(); });
}

void HomeGrid::changeMoreAppThumb() {
  auto& art = shell_.art();
  if (!art.makeup_thumb || !art.contest_thumb) return;
  if (art.makeup_thumb->visible()) {
    art.makeup_thumb->setVisible(false);
    art.contest_thumb->setVisible(true);
  } else {
    art.contest_thumb->setVisible(false);
    art.makeup_thumb->setVisible(true);
  }
}

void HomeGrid::openMakeupAppLink() {
  shell_.services().urls.open(shell_.services().settings.getString(keys::kMakeupLink), "_self");
}

void HomeGrid::openContestAppLink() {
  shell_.services().urls.open(shell_.services().settings.getString(keys::kContestLink), "_self");
}

}  // namespace frk::shell
