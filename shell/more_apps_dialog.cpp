#include "shell/more_apps_dialog.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "platform/display/bitmap.h"
#include "platform/display/clip.h"
#include "platform/display/text_field.h"
#include "platform/loop/event_loop.h"
#include "platform/loop/trace.h"
#include "platform/services/confined_path.h"
#include "platform/services/key_value_store.h"
#include "platform/services/png_codec.h"
#include "platform/services/settings.h"
#include "platform/services/url_opener.h"
#include "shell/data/product_titles.h"
#include "shell/dialog_texts.h"
#include "shell/exit_dialog.h"
#include "shell/frockora.h"
#include "shell/interstitial_pacing.h"
#include "shell/promoted_apps.h"
#include "shell/settings_keys.h"
#include "shell/shell_analytics.h"

namespace frk::shell {

namespace {
std::shared_ptr<Container> sub(const DisplayPtr& parent, const std::string& name) {
  auto c = std::dynamic_pointer_cast<Container>(parent);
  return c ? c->child<Container>(name) : nullptr;
}
std::shared_ptr<TextField> text(const DisplayPtr& parent, const std::string& name) {
  auto c = std::dynamic_pointer_cast<Container>(parent);
  return c ? c->child<TextField>(name) : nullptr;
}
void setFontKind(const std::shared_ptr<TextField>& t, bool device) {
  if (t) t->setEmbedFonts(!device);
}
}  // namespace

MoreAppsDialog::MoreAppsDialog(Frockora& shell) : shell_(shell) {}

MoreAppsDialog::~MoreAppsDialog() { *alive_ = false; }

std::vector<PromotedApp> MoreAppsDialog::promotedTable() const {
  return promotedAppsFrom(shell_.services().settings.get(keys::kPromotedApps));
}

std::vector<PromotedApp>& MoreAppsDialog::ShuffleArray(std::vector<PromotedApp>& input,
                                                        const std::function<double()>& random) {
  for (std::size_t i = input.size(); i-- > 0;) {
    const double r = random ? random() : 0.0;
    auto j = static_cast<std::size_t>(std::floor(r * double(i + 1)));
    if (j > i) j = i;  // a generator that returned 1.0 must not reach past the end
    std::swap(input[i], input[j]);
  }
  return input;
}

void MoreAppsDialog::onHomeEntry() {
  auto& list = shell_.state().moreApp2DArry;
  if (list.empty()) list = promotedTable();
  ShuffleArray(list, shell_.services().random);
}

bool MoreAppsDialog::onScreen() const {
  const auto& d = shell_.art().containerMoreApp;
  return d && Frockora::onScreen(*d);
}

const PromotedApp* MoreAppsDialog::slotApp(int slot) const {
  const auto& list = shell_.state().moreApp2DArry;
  if (slot < 0 || static_cast<std::size_t>(slot) >= list.size()) return nullptr;
  return &list[static_cast<std::size_t>(slot)];
}

void MoreAppsDialog::wireOnce() {
  if (wired_) return;
  wired_ = true;
  const auto& dialog = shell_.art().containerMoreApp;
  if (auto start = sub(sub(dialog, "appName1"), "start"))
    start->addEventListener(ev::kClick, [this](Event&) { onStart(true); });
  if (auto start = sub(sub(dialog, "appName2"), "start"))
    start->addEventListener(ev::kClick, [this](Event&) { onStart(false); });
  for (int i = 0; i < kSlots; ++i) {
    if (auto slot = sub(dialog, "img" + std::to_string(i)))
      // One handler per slot whatever the number of openings; it reads the slot's current row.
      slot->addEventListener(ev::kClick, [this](Event& e) {
        auto* target = dynamic_cast<DisplayObject*>(e.currentTarget());
        const std::string& name = target ? target->name() : std::string();
        if (name.size() >= 4 && name[3] >= '0' && name[3] <= '9') onSlotTap(name[3] - '0');
      });
  }
}

void MoreAppsDialog::onStart(bool first) {
  if (auto& d = shell_.art().containerMoreApp) Frockora::moveOffScreen(*d);
  shell_.pacing().fn_showBannerAd();
  if (first && popupWanted()) offerPopup();
}

void MoreAppsDialog::onSlotTap(int slot) {
  const PromotedApp* app = slotApp(slot);
  if (!app) return;
  shell_.analytics().logEvent("More App Link Clicked : " + app->title);
  shell_.services().urls.open(app->link, "_blank");
}

void MoreAppsDialog::createMoreApps() {
  auto& art = shell_.art();
  const double w = Frockora::_width, h = Frockora::_height;
  shell_.pacing().fn_hideBannerAd();
  ShuffleArray(shell_.state().moreApp2DArry, shell_.services().random);
  if (art.containerMoreAppCover) {
    Frockora::scalingheight(*art.containerMoreAppCover, 1.1);
    art.containerMoreAppCover->setPosition(0.5 * w, 0.5 * h);
  }
  moreAppDialogtxt();
  appNameMoreApps();
  const auto& dialog = art.containerMoreApp;
  if (!dialog) return;
  Frockora::scalingwidth(*dialog, 1.01);
  dialog->setPosition(0.5 * w, 0.5 * h);
  wireOnce();

  iconsLoaded_ = 0;
  for (int i = 0; i < kSlots; ++i) {
    auto slot = sub(dialog, "img" + std::to_string(i));
    const PromotedApp* app = slotApp(i);
    if (!slot) continue;
    if (!app) {
      // Fewer promoted apps than slots: the slot stays blank and counts as loaded, so the layout finishes.
      if (auto t = text(slot, "txt")) t->setText("");
      trace("more apps: no promoted app for slot " + std::to_string(i));
      const std::uint64_t generation = ++generation_[static_cast<std::size_t>(i)];
      std::weak_ptr<bool> alive = alive_;
      shell_.services().loop.post([this, alive, i, generation] {
        if (!alive.expired()) iconArrived(i, generation, nullptr);
      });
      continue;
    }
    if (auto t = text(slot, "txt")) t->setText(app->title);
    if (i == 0)
      if (auto tag = sub(dialog, "moreAppTag")) tag->setX(slot->x() + 30);
    loadIcon(i, app->icon);
  }

  // The backdrop stays right beneath the dialog, above the grid that each home entry lays on top.
  if (art.containerMoreAppCover) shell_.root().addChild(art.containerMoreAppCover);
  shell_.root().addChild(dialog);
  if (art.adcover && art.adcover->visible()) shell_.root().addChild(art.adcover);
}

void MoreAppsDialog::loadIcon(int slot, const std::string& file) {
  const std::uint64_t generation = ++generation_[static_cast<std::size_t>(slot)];
  const auto folder = shell_.services().assetsDir / kPromotedIconFolder;
  std::weak_ptr<bool> alive = alive_;
  shell_.services().loop.runInBackground([this, alive, slot, generation, folder, file]() -> std::function<void()> {
    std::string why;
    BitmapDataPtr bitmap = readPromotedIcon(folder, file, why);
    return [this, alive, slot, generation, bitmap, file, why] {
      if (alive.expired()) return;
      if (!bitmap) trace("more apps: icon " + printablePath(file) + " could not be loaded: " + why);
      iconArrived(slot, generation, bitmap);
    };
  });
}

void MoreAppsDialog::iconArrived(int slot, std::uint64_t generation, BitmapDataPtr bitmap) {
  auto& art = shell_.art();
  auto slotClip = sub(art.containerMoreApp, "img" + std::to_string(slot));
  const bool current = generation == generation_[static_cast<std::size_t>(slot)];
  if (slotClip && current) {
    // In place of the icon an earlier opening put there; a failed load leaves the slot without one.
    if (auto old = holders_[static_cast<std::size_t>(slot)].lock(); old && old->parent())
      old->parent()->removeChild(old.get());
    if (bitmap) {
      auto holder = Container::create();
      holder->setName("icon");
      holder->addChild(Bitmap::create(bitmap));
      holder->setPosition(20, 0);
      holder->setScale(1.1);
      holder->setTouchable(false);
      slotClip->addChildAt(holder, 0);
      holders_[static_cast<std::size_t>(slot)] = holder;
    }
  }
  if (current) ++iconsLoaded_;
  // The sixth slot's icon finishes the layout, loaded or not, so the backdrop never stays up.
  if (slot == kSlots - 1 && current) {
    if (art.containerMoreAppCover) Frockora::moveOffScreen(*art.containerMoreAppCover);
    if (art.containerMoreApp) Frockora::scalingheight(*art.containerMoreApp, 1.01);
  }
}

void MoreAppsDialog::appNameMoreApps() {
  const auto& dialog = shell_.art().containerMoreApp;
  const std::string& lang = shell_.state()._lang;
  const bool device = isSystemFontLanguage(lang);
  if (auto tag = sub(dialog, "moreAppTag")) {
    auto t = text(tag, "txt");
    setFontKind(t, device);
    // Device fonts are drawn upright; the art tilts the tag's text for the embedded font only.
    if (device && t) t->setRotation(0);
  }
  auto one = sub(dialog, "appName1"), two = sub(dialog, "appName2");
  if (one) one->setVisible(!device);
  if (two) two->setVisible(device);
  const std::string title(l10n::productTitle(lang));
  auto writeTitle = [&](const std::shared_ptr<Container>& block) {
    if (auto t = text(sub(block, "logoTxt"), "logoTF")) t->setText(title);
  };
  writeTitle(device ? two : one);
  if (device) writeTitle(one);
}

void MoreAppsDialog::moreAppDialogtxt() {
  const std::string& lang = shell_.state()._lang;
  const bool device = isSystemFontLanguage(lang);
  if (auto tag = sub(shell_.art().containerMoreApp, "moreAppTag")) {
    auto t = text(tag, "txt");
    setFontKind(t, device);
    if (t) t->setText(std::string(moreAppsTag(lang)));
  }
  shell_.exitDialog().writeTexts(lang);
}

bool MoreAppsDialog::popupWanted() {
  const auto& data = shell_.popupcount().data();
  return !(data.is_object() && data.contains(kStoreKey));
}

void MoreAppsDialog::offerPopup() {
  const auto& pop = shell_.art().adcover;
  if (!pop) return;
  Frockora::scalingwidth(*pop, 1.01);
  pop->setPosition(0.5 * Frockora::_width, 0.5 * Frockora::_height);
  pop->setVisible(true);
  if (auto kid = sub(pop, "kidPopup")) kid->setVisible(true);
  shell_.root().addChild(pop);
  if (!popupWired_) {
    popupWired_ = true;
    if (auto kid = sub(pop, "kidPopup")) kid->addEventListener(ev::kClick, [this](Event&) { clickedpopup(); });
    if (auto cancel = sub(pop, "cancelbtn")) cancel->addEventListener(ev::kClick, [this](Event&) { cancelad(); });
  }
}

void MoreAppsDialog::clickedpopup() {
  auto& store = shell_.popupcount();
  store.data()[kStoreKey] = kLinkOpened;
  // Stored before the page opens; should the write fail, the link opens all the same.
  if (!store.flush()) trace("more apps: the pop-up's answer could not be stored");
  shell_.services().urls.open(shell_.services().settings.getString(keys::kPopupLink), "_self");
  const auto& pop = shell_.art().adcover;
  if (auto kid = sub(pop, "kidPopup")) kid->setVisible(false);
  if (auto cancel = sub(pop, "cancelbtn")) cancel->setVisible(false);
  if (pop) pop->setVisible(false);
}

void MoreAppsDialog::cancelad() {
  if (const auto& pop = shell_.art().adcover) pop->setVisible(false);
}

}  // namespace frk::shell
