/*
 * Builds the scrolling home screen in fixed steps, each leaving what the next one reads: the
 * running row position passes from the logo through the thumbnail rows to the bottom spacer. A tap
 * on a thumbnail either opens its theme or asks about its pack, and a pack installed later
 * switches thumbnails already built from one to the other. The container goes at each departure,
 * while the placed banners and the saved scroll point carry over to the next build.
 */
#include "shell/home_grid.h"

#include <cmath>

#include "platform/display/clip.h"
#include "platform/display/shape.h"
#include "platform/display/sizing.h"
#include "platform/display/stage.h"
#include "platform/display/text_field.h"
#include "platform/input/touch_scroller.h"
#include "platform/loop/trace.h"
#include "platform/services/settings.h"
#include "platform/services/url_opener.h"
#include "shell/art_symbols.h"
#include "shell/catalogue.h"
#include "shell/download_views.h"
#include "shell/pack_services.h"
#include "shell/settings_keys.h"
#include "shell/shell_art_names.h"

namespace frk::shell {

namespace {
// The painted rectangle gives the layer a size from the start. addThumbnails derives its columns
// from content_->width() before the first thumbnail is in, so an empty layer would put every
// column at x 0.
ContainerPtr filledLayer(double w, double h, std::uint32_t rgb) {
  auto layer = Container::create();
  auto fill = Shape::create();
  fill->fill(0xFF000000 | rgb).rect(0, 0, w, h);
  layer->addChild(fill);
  return layer;
}
}  // namespace

HomeGrid::HomeGrid(Needs needs) : n_(std::move(needs)) {}

HomeGrid::~HomeGrid() = default;

Point HomeGrid::scrollPosition() const { return scroll_ ? scroll_->scrollPosition() : Point{}; }

void HomeGrid::tearDown() {
  if (scroll_) scroll_->detach();
  scroll_.reset();
  if (container_ && container_->parent()) container_->parent()->removeChild(container_.get());
  container_.reset();
}

void HomeGrid::leave() {
  // Read before tearDown: once scroll_ is gone, scrollPosition() answers with a default Point.
  // tearDown alone leaves scrollPt_ as the last leave() set it.
  scrollPt_ = scrollPosition();
  tearDown();
}

void HomeGrid::onAddedToStage() {
  n_.downloads.placeProgressBar(n_.packs.isDownloading());
  addLayers();
  double firstThumbHeight = 0;
  const double lastRowY = addThumbnails(addLogo(), firstThumbHeight);
  addBottomSpacer(lastRowY, firstThumbHeight);
  fitToStage();
  attachScroller();
  n_.downloads.raise();
  // Back to where the player was, at once.
  scroll_->setScrollPosition(scrollPt_);
}

void HomeGrid::addLayers() {
  const double W0 = n_.screen.width, H0 = n_.screen.height;
  container_ = filledLayer(W0, H0, 0x000000);
  n_.root.addChild(container_);
  bg_ = filledLayer(W0, H0, 0x0000FF);
  container_->addChild(bg_);
  content_ = filledLayer(W0, H0, 0x0000FF);
}

// At a display width of 800, a logo scaled to 720 wide and 180 high puts the first row at 180 + 80
// = 260, with 40 free above and below it. Another language, or missing logo art, starts the rows
// at 40.
double HomeGrid::addLogo() {
  const double W0 = n_.screen.width;
  double rowY = 0.05 * W0;
  logo_.reset();
  if (n_.lang == "en") {
    logo_ = n_.symbols.make(names::kLogo);
    if (logo_) {
      n_.screen.scalingwidth(*logo_, 0.9);
      logo_->setPosition(0.05 * W0, 0.05 * W0);
      content_->addChild(logo_);
      rowY = logo_->height() + 0.1 * W0;
    }
  }
  return rowY;
}

DisplayPtr HomeGrid::makeThumbnail(int index, double side) {
  const std::string& id = n_.catalogue.themeIds[static_cast<std::size_t>(index)];
  DisplayPtr thumb = n_.symbols.make(names::thumbnail(id));
  if (!thumb) {
    // A stand-in of the same size that still opens its theme.
    n_.trace("home: no thumbnail art \"" + names::thumbnail(id) + "\"; a placeholder stands in");
    auto holder = Clip::create();
    auto face = Shape::create();
    face->fill(0xFF8890A8).roundRect(0, 0, side, side, side / 8);
    holder->addChild(face);
    thumb = holder;
  }
  // unlockPack finds thumbnails through this name, so it has to stay the catalogue's theme id.
  thumb->setName(id);
  thumb->setWidth(side);
  thumb->setHeight(side);
  return thumb;
}

double HomeGrid::addThumbnails(double rowY, double& firstThumbHeight) {
  const double W0 = n_.screen.width;
  // Only a pack's folder tells whether it is installed.
  std::array<bool, packs::kPacks.size()> packInstalled{};
  for (std::size_t p = 0; p < packs::kPacks.size(); ++p)
    packInstalled[p] = n_.packs.packInstalled(packs::kPacks[p].firstIndex);

  // These ids belong to the previous grid's thumbnails; left in place, unlock would try to remove
  // them from the new ones.
  tapListeners_.clear();
  const int count = static_cast<int>(n_.catalogue.size());
  int column = 0;
  double lastRowY = rowY;
  for (int i = 0; i < count; ++i) {
    const double W = std::floor(content_->width());
    // The width is sixteen g: four gaps of g and three thumbnails of 4g. For 800, g is 50 and s is
    // 200, which puts the columns at x 50, 300 and 550 and the rows 200 + 110 = 310 apart.
    const double g = 0.0625 * W, s = 0.25 * W;
    if (i == 15) {
      // The promo band: both banners in one place, between thumbnails 14 and 15.
      const double bandY = rowY - 2.2 * g + 1.2 * g;  // rowY is already the sixth row's: step back
      wireBanners();
      for (const DisplayPtr& banner : {n_.makeupBanner, n_.contestBanner}) {
        if (!banner) continue;
        n_.screen.scalingwidth(*banner, 0.85);
        banner->setPosition(W0 / 2, bandY);
        content_->addChild(banner);
      }
      // With g at 50 and the sixth row due at 1800, the fifth row's thumbnails end at 1690 and the
      // band lies at 1750. A first banner 200 high moves the sixth row to 1950; the second
      // banner's height doesn't count.
      rowY = bandY + (n_.makeupBanner ? n_.makeupBanner->height() : 0);
    }
    DisplayPtr thumb = makeThumbnail(i, s);
    thumb->setPosition(column == 0 ? g : column == 1 ? 6 * g : 11 * g, rowY);
    content_->addChild(thumb);
    if (i == 0) firstThumbHeight = thumb->height();
    // Kept apart from rowY, which a full last row has already moved on. With 112 themes the last
    // row holds one thumbnail, but with 111 rowY would end one row too low for the spacer.
    lastRowY = rowY;

    if (i <= kLastBuiltIn || packInstalled[packPosition(nearestPack(i))]) {
      unlock(thumb, i);
    } else {
      tapListeners_[i] = thumb->addEventListener(ev::kClick, [this, i](Event&) { n_.packs.showAlertBox(i); });
      thumb->setAlpha(0.5);
      addBorder(thumb, i);
    }
    addLabel(i, *thumb, s);

    if (++column == 3) {
      column = 0;
      rowY += s + 2.2 * g;
    }
  }
  return lastRowY;
}

void HomeGrid::addLabel(int index, const DisplayObject& thumb, double side) {
  auto label = TextField::create(n_.measurer);
  label->setName("label" + std::to_string(index));
  label->setBoxSize(1.04 * side, side / 4);
  label->setWordWrap(true);
  label->setMultiline(true);
  label->setAutoSize(AutoSize::Left);
  label->setSelectable(false);
  label->setTouchable(false);
  TextFormat fmt;
  fmt.font = "MyFont";
  fmt.size = std::round(side / 8);
  fmt.color = 0xFFFFFFFF;
  label->setFormat(fmt);
  label->setEmbedFonts(n_.lang == "en");
  label->setText(n_.catalogue.themeName[static_cast<std::size_t>(index)]);
  label->setPosition(thumb.x(), thumb.y() + side);
  content_->addChild(label);
}

void HomeGrid::addBottomSpacer(double lastRowY, double firstThumbHeight) {
  const auto& spacer = n_.emptySpace;
  if (!spacer) return;
  const double g = 0.0625 * std::floor(content_->width());
  spacer->setAlpha(0);
  spacer->setPosition(0, lastRowY + firstThumbHeight);
  spacer->setHeight(std::round(6 * g));
  content_->addChild(spacer);
}

// The content is scaled only after the rows and the spacer are placed, because both derive g from
// its unscaled width.
void HomeGrid::fitToStage() {
  container_->addChild(content_);
  scaleToCover(*content_, n_.stage.stageWidth(), n_.stage.stageHeight());
}

void HomeGrid::attachScroller() {
  // Vertical only.
  scroll_ =
      std::make_unique<TouchScroller>(n_.input, content_, container_, Rect{0, 0, n_.screen.width, n_.screen.height});
}

// Serves fresh and locked thumbnails alike. The stored handler is removed before the new one goes
// in, so a tap doesn't raise the pack alert as well, and a repeated call still leaves a single
// handler.
void HomeGrid::unlock(const DisplayPtr& thumbnail, int index) {
  if (auto it = tapListeners_.find(index); it != tapListeners_.end())
    thumbnail->removeEventListener(ev::kClick, it->second);
  thumbnail->setAlpha(1);
  // The pack's border stays until the next build; its lock and download badges no longer hold.
  if (auto* holder = dynamic_cast<Container*>(thumbnail.get()))
    if (auto border = holder->child<Container>(packBorderFor(index)))
      if (auto badges = border->childByName(names::kBorderBadges)) badges->setVisible(false);
  tapListeners_[index] = thumbnail->addEventListener(ev::kClick, [this, index](Event&) {
    if (n_.openTheme) n_.openTheme(index);
  });
}

void HomeGrid::unlockPack(const packs::PackRow& pack) {
  if (!content_) return;
  for (int i = pack.firstIndex; i <= pack.lastIndex && std::size_t(i) < n_.catalogue.size(); ++i)
    if (DisplayPtr thumb = content_->childByName(n_.catalogue.themeIds[std::size_t(i)])) unlock(thumb, i);
}

void HomeGrid::addBorder(const DisplayPtr& thumbnail, int index) {
  lastBordered_ = thumbnail;
  DisplayPtr border = n_.symbols.make(packBorderFor(index));
  auto* holder = dynamic_cast<Container*>(thumbnail.get());
  if (!border || !holder) return;
  borders_[packPosition(nearestPack(index))] = border;
  // Taken before the border goes in: for a thumbnail without children the index below would be 1 -
  // 2 = -1.
  const bool hadChildren = holder->numChildren() > 0;
  // As a child the border inherits the thumbnail's scale, so its size is set in unscaled units: a
  // thumbnail 200 wide at scale 0.5 needs a border of 400. Both sizes are read before the border
  // can affect them.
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
  if (const auto& b = n_.makeupBanner) b->addEventListener(ev::kClick, [this](Event&) { openMakeupAppLink(); });
  if (const auto& b = n_.contestBanner) b->addEventListener(ev::kClick, [this](Event&) { openContestAppLink(); });
}

void HomeGrid::showFirstBanner() {
  if (n_.contestBanner) n_.contestBanner->setVisible(false);
  if (n_.makeupBanner) n_.makeupBanner->setVisible(true);
}

// The first banner's visibility alone decides whose turn it is. With either banner missing nothing
// changes, so a lone banner isn't hidden without a partner to replace it.
void HomeGrid::changeMoreAppThumb() {
  const auto &makeup = n_.makeupBanner, &contest = n_.contestBanner;
  if (!makeup || !contest) return;
  if (makeup->visible()) {
    makeup->setVisible(false);
    contest->setVisible(true);
  } else {
    contest->setVisible(false);
    makeup->setVisible(true);
  }
}

void HomeGrid::openMakeupAppLink() { n_.urls.open(n_.settings.getString(keys::kMakeupLink), "_self"); }

void HomeGrid::openContestAppLink() { n_.urls.open(n_.settings.getString(keys::kContestLink), "_self"); }

}  // namespace frk::shell
