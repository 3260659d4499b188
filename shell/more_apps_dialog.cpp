/*
 * Keeps one list of promoted apps, which the dialog's slots read by index. onHomeEntry fills and
 * shuffles it; createMoreApps shuffles it again, writes the captions and starts a background load
 * for each filled slot. Results return through iconArrived, where the last slot finishes the
 * layout, and a generation number per slot rejects results of earlier openings. onHomeEntry has to
 * run before createMoreApps, or the slots come up blank. The first title block's start button can
 * lead on to the pop-up, which is offered until its link has been followed.
 */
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
#include "shell/data/dialog_texts.h"
#include "shell/data/product_titles.h"
#include "shell/dialog_helpers.h"
#include "shell/exit_dialog.h"
#include "shell/interstitial_pacing.h"
#include "shell/promoted_apps.h"
#include "shell/settings_keys.h"
#include "shell/shell_analytics.h"
#include "shell/shell_art_names.h"

namespace frk::shell {

MoreAppsDialog::MoreAppsDialog(Needs needs) : n_(std::move(needs)) {}

// Callbacks still queued on the loop hold a weak pointer to alive_. It expires with this object's
// members, and they then return without touching the dialog.
MoreAppsDialog::~MoreAppsDialog() { *alive_ = false; }

std::vector<PromotedApp> MoreAppsDialog::promotedTable() const {
  return promotedAppsFrom(n_.settings.get(keys::kPromotedApps));
}

// Works in place and returns the same vector. The partner of index i is floor(r * (i + 1)): with
// 12 rows and r = 0.5 the first step swaps 11 with 6. Without a generator r is 0 and each step
// swaps with index 0, so A, B, C becomes B, C, A.
std::vector<PromotedApp>& MoreAppsDialog::shuffle(std::vector<PromotedApp>& input,
                                                  const std::function<double()>& random) {
  for (std::size_t i = input.size(); i-- > 0;) {
    const double r = random ? random() : 0.0;
    auto j = static_cast<std::size_t>(std::floor(r * double(i + 1)));
    if (j > i) j = i;  // a generator that returned 1.0 must not reach past the end
    std::swap(input[i], input[j]);
  }
  return input;
}

// Once the list has rows the settings are not read again; an empty table is tried anew at the next
// entry.
void MoreAppsDialog::onHomeEntry() {
  if (promoted_.empty()) promoted_ = promotedTable();
  shuffle(promoted_, n_.random);
}

bool MoreAppsDialog::onScreen() const { return n_.moreAppsDialog && shell::onScreen(*n_.moreAppsDialog, n_.screen); }

// The pointer leads into promoted_, so after a shuffle it may stand for another app: fetch it anew
// instead of keeping it. Null when the list has no row for the slot.
const PromotedApp* MoreAppsDialog::slotApp(int slot) const {
  if (slot < 0 || static_cast<std::size_t>(slot) >= promoted_.size()) return nullptr;
  return &promoted_[static_cast<std::size_t>(slot)];
}

// The flag keeps a reopened dialog from gaining second handlers, which would open a link twice per
// tap. It is set before the children are looked up, so createMoreApps calls this only once it
// knows the dialog exists.
void MoreAppsDialog::wireOnce() {
  if (wired_) return;
  wired_ = true;
  const auto& dialog = n_.moreAppsDialog;
  if (auto start = childBox(childBox(dialog, names::kAppName1), names::kStartButton))
    start->addEventListener(ev::kClick, [this](Event&) { onStart(true); });
  if (auto start = childBox(childBox(dialog, names::kAppName2), names::kStartButton))
    start->addEventListener(ev::kClick, [this](Event&) { onStart(false); });
  for (int i = 0; i < kSlots; ++i) {
    if (auto slot = childBox(dialog, names::appSlot(i)))
      // One handler per slot whatever the number of openings; it reads the slot's current row.
      slot->addEventListener(ev::kClick, [this](Event& e) {
        auto* target = dynamic_cast<DisplayObject*>(e.currentTarget());
        const std::string& name = target ? target->name() : std::string();
        // The fourth character of the clip's name is the slot digit, '2' giving slot 2; a tap on a
        // clip named otherwise is ignored.
        if (name.size() >= 4 && name[3] >= '0' && name[3] <= '9') onSlotTap(name[3] - '0');
      });
  }
}

void MoreAppsDialog::onStart(bool first) {
  if (const auto& d = n_.moreAppsDialog) moveOffScreen(*d, n_.screen);
  n_.pacing.fn_showBannerAd();
  if (first && popupWanted()) offerPopup();
}

void MoreAppsDialog::onSlotTap(int slot) {
  const PromotedApp* app = slotApp(slot);
  if (!app) return;
  n_.analytics.logEvent("More App Link Clicked : " + app->title);
  n_.urls.open(app->link, "_blank");
}

// The shuffle precedes captions and icons because both read promoted_ by slot. Texts are written
// before the null test on the dialog, so the exit dialog gets its own even where this dialog is
// absent.
void MoreAppsDialog::createMoreApps() {
  const double w = n_.screen.width, h = n_.screen.height;
  n_.pacing.fn_hideBannerAd();
  shuffle(promoted_, n_.random);
  if (const auto& cover = n_.moreAppsCover) {
    n_.screen.scalingheight(*cover, 1.1);
    cover->setPosition(0.5 * w, 0.5 * h);
  }
  writeTexts();
  appNameMoreApps();
  const auto& dialog = n_.moreAppsDialog;
  if (!dialog) return;
  n_.screen.scalingwidth(*dialog, 1.01);
  dialog->setPosition(0.5 * w, 0.5 * h);
  wireOnce();

  iconsLoaded_ = 0;
  for (int i = 0; i < kSlots; ++i) {
    auto slot = childBox(dialog, names::appSlot(i));
    const PromotedApp* app = slotApp(i);
    if (!slot) continue;
    if (!app) {
      // Fewer promoted apps than slots: the slot stays blank and counts as loaded, so the layout finishes.
      if (auto t = childText(slot, names::kCaption)) t->setText("");
      n_.loop.trace()("more apps: no promoted app for slot " + std::to_string(i));
      // Raising the number also voids an icon still loading from an earlier opening, which would
      // otherwise land in the blank slot.
      const std::uint64_t generation = ++generation_[static_cast<std::size_t>(i)];
      std::weak_ptr<bool> alive = alive_;
      // Takes the same path as a failed load: the null bitmap clears an old icon, is counted and,
      // at slot 5, moves the backdrop away.
      n_.loop.post([this, alive, i, generation] {
        if (!alive.expired()) iconArrived(i, generation, nullptr);
      });
      continue;
    }
    if (auto t = childText(slot, names::kCaption)) t->setText(app->title);
    if (i == 0)
      if (auto tag = childBox(dialog, names::kMoreAppTag)) tag->setX(slot->x() + 30);
    loadIcon(i, app->icon);
  }

  // The backdrop stays right beneath the dialog, above the grid that each home entry lays on top.
  if (n_.moreAppsCover) n_.root.addChild(n_.moreAppsCover);
  n_.root.addChild(dialog);
  if (n_.promoPopup && n_.promoPopup->visible()) n_.root.addChild(n_.promoPopup);
}

void MoreAppsDialog::loadIcon(int slot, const std::string& file) {
  const std::uint64_t generation = ++generation_[static_cast<std::size_t>(slot)];
  const auto folder = n_.assetsDir / names::kPromoIconFolder;
  std::weak_ptr<bool> alive = alive_;
  // The worker gets folder, file and trace as captures and does not read members, since the dialog
  // may be gone by then. Members are touched only in the returned function, after the alive test.
  n_.loop.runInBackground(
      [this, alive, slot, generation, folder, file, &trace = n_.loop.trace()]() -> std::function<void()> {
        std::string why;
        BitmapDataPtr bitmap = readPromotedIcon(folder, file, trace, why);
        return [this, alive, slot, generation, bitmap, file, why] {
          if (alive.expired()) return;
          if (!bitmap) n_.loop.trace()("more apps: icon " + quotedForTrace(file) + " could not be loaded: " + why);
          iconArrived(slot, generation, bitmap);
        };
      });
}

void MoreAppsDialog::iconArrived(int slot, std::uint64_t generation, const BitmapDataPtr& bitmap) {
  auto slotClip = childBox(n_.moreAppsDialog, names::appSlot(slot));
  // If slot 2 is opened twice before its first icon arrives, the loads carry 1 and 2 and
  // generation_ holds 2; the result carrying 1 neither replaces an icon nor counts.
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
      // Held weakly because the slot's clip owns the icon; the next arrival for this slot uses it
      // to find and remove the old one.
      holders_[static_cast<std::size_t>(slot)] = holder;
    }
  }
  if (current) ++iconsLoaded_;
  // The sixth slot's icon finishes the layout, loaded or not, so the backdrop never stays up.
  if (slot == kSlots - 1 && current) {
    if (n_.moreAppsCover) moveOffScreen(*n_.moreAppsCover, n_.screen);
    if (n_.moreAppsDialog) n_.screen.scalingheight(*n_.moreAppsDialog, 1.01);
  }
}

// Device-font languages show the second title block, the others the first, never both. The first
// block's title is written in either case, the second's only for the device font.
void MoreAppsDialog::appNameMoreApps() {
  const auto& dialog = n_.moreAppsDialog;
  const l10n::FontKind font = fontKindOf(n_.lang);
  const bool device = font == l10n::FontKind::Device;
  if (auto tag = childBox(dialog, names::kMoreAppTag)) {
    auto t = childText(tag, names::kCaption);
    setFontKind(t, font);
    // Device-font text keeps no tilt of its own: it leans with the tag around it.
    if (device && t) t->setRotation(0);
  }
  auto one = childBox(dialog, names::kAppName1), two = childBox(dialog, names::kAppName2);
  if (one) one->setVisible(!device);
  if (two) two->setVisible(device);
  const std::string title(l10n::productTitle(n_.lang));
  auto writeTitle = [&](const DisplayPtr& block) {
    if (auto t = childText(childBox(block, names::kLogoTxt), names::kLogoTF)) t->setText(title);
  };
  writeTitle(device ? two : one);
  if (device) writeTitle(one);
}

void MoreAppsDialog::writeTexts() {
  if (auto tag = childBox(n_.moreAppsDialog, names::kMoreAppTag)) {
    auto t = childText(tag, names::kCaption);
    setFontKind(t, fontKindOf(n_.lang));
    if (t) t->setText(std::string(l10n::moreAppsTag(n_.lang)));
  }
  n_.exitDialog.writeTexts(n_.lang);
}

void MoreAppsDialog::coverForExitDialog() {
  dismissPopup();
  showChild(n_.moreAppsDialog, names::kAppName1, false);
  showChild(n_.moreAppsDialog, names::kAppName2, false);
}

// The block is chosen from the language as it is now, not from what coverForExitDialog hid. The
// pop-up dismissed there stays hidden.
void MoreAppsDialog::showTitleBlock() {
  const bool device = fontKindOf(n_.lang) == l10n::FontKind::Device;
  showChild(n_.moreAppsDialog, device ? names::kAppName2 : names::kAppName1, true);
}

// Only the key's presence counts, not its value; data that is no object, such as null, means no
// answer yet.
bool MoreAppsDialog::popupWanted() {
  const auto& data = n_.popupcount.data();
  return !(data.is_object() && data.contains(kStoreKey));
}

void MoreAppsDialog::readyPopup() {
  if (!n_.promoPopup) return;
  n_.promoPopup->setVisible(true);
  n_.screen.scalingwidth(*n_.promoPopup, 1.01);
}

void MoreAppsDialog::offerPopup() {
  const auto& pop = n_.promoPopup;
  if (!pop) return;
  n_.screen.scalingwidth(*pop, 1.01);
  pop->setPosition(0.5 * n_.screen.width, 0.5 * n_.screen.height);
  pop->setVisible(true);
  if (auto kid = childBox(pop, names::kKidPopup)) kid->setVisible(true);
  n_.root.addChild(pop);
  if (!popupWired_) {
    popupWired_ = true;
    if (auto kid = childBox(pop, names::kKidPopup))
      kid->addEventListener(ev::kClick, [this](Event&) { followPopupLink(); });
    if (auto cancel = childBox(pop, names::kCancelButton))
      cancel->addEventListener(ev::kClick, [this](Event&) { dismissPopup(); });
  }
}

void MoreAppsDialog::followPopupLink() {
  auto& store = n_.popupcount;
  // This entry makes popupWanted return false from here on, even if the flush below fails.
  store.data()[kStoreKey] = kLinkOpened;
  // Stored before the page opens; should the write fail, the link opens all the same.
  if (!store.flush()) n_.loop.trace()("more apps: the pop-up's answer could not be stored");
  n_.urls.open(n_.settings.getString(keys::kPopupLink), "_self");
  const auto& pop = n_.promoPopup;
  if (auto kid = childBox(pop, names::kKidPopup)) kid->setVisible(false);
  if (auto cancel = childBox(pop, names::kCancelButton)) cancel->setVisible(false);
  if (pop) pop->setVisible(false);
}

// Nothing is stored, so a cancelled pop-up is offered again at the next tap on the first start
// button.
void MoreAppsDialog::dismissPopup() {
  if (const auto& pop = n_.promoPopup) pop->setVisible(false);
}

}  // namespace frk::shell
