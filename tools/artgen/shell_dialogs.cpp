#include "tools/artgen/shell_dialogs.h"

#include <cmath>
#include <string>

#include "platform/display/shape.h"
#include "tools/artgen/backdrops/setting.h"
#include "tools/artgen/shell_art_kit.h"
#include "tools/artgen/shell_layout.h"
#include "tools/artgen/shell_thumb_figure.h"
#include "tools/artgen/shell_thumb_motif.h"
#include "tools/artkit/button.h"
#include "tools/artkit/icon.h"
#include "tools/artkit/panel.h"
#include "tools/artkit/path_kit.h"
#include "tools/artkit/text.h"

namespace frk::artgen {

namespace {

constexpr Argb kPlum = 0xFF6A2A6A;

// A white card with a soft shadow and a coloured edge, drawn into `s`.
void card(Shape& s, double x, double y, double w, double h, double r, Argb edge, Argb fill = kWhite) {
  art::flat(s, Path().roundRect(x + 6, y + 12, w - 12, h - 12, r), withAlpha(0xFF301838, 0.22));
  art::painted(s, Path().roundRect(x, y, w, h - 8, r), vgrad(y, y + h, fill, art::mix(fill, edge, 0.12)));
  art::stroke(s, Path().roundRect(x + 3, y + 3, w - 6, h - 14, r - 3), edge, 6);
}

// ---- the more-apps page -------------------------------------------------------------------------

constexpr double kPageW = kMoreAppsWidth, kPageH = kMoreAppsHeight;
// Slots: the shell puts a 200 x 200 icon at (20, 0) scaled 1.1 into each; the card frames that area.
constexpr double kIconX = 20, kIconSide = 220, kIconRadius = 48;
constexpr double kSlotColumns[2] = {160, 660};
constexpr double kSlotRows[3] = {815, 1175, 1535};
constexpr double kTitleY = 330;

ClipPtr titleBlock(const std::string& name, bool embedded) {
  auto block = clip(name);
  auto bg = shape("card");
  card(*bg, -480, -280, 960, 560, 60, pal::kPink, pal::kCream);
  art::flat(*bg,
            joined({sparklePath(-300, -210, 22), sparklePath(310, -220, 16), sparklePath(250, 200, 12),
                    sparklePath(-240, 220, 14)}),
            pal::kSunshine, darker(pal::kSunshine, 0.3), 2);
  block->addChild(bg);

  // Two friends either side of the button, dressed up for a party.
  for (int side = 0; side < 2; ++side) {
    MiniFigure f;
    f.hairCut = side ? 3 : 7;
    f.hairColour = side ? 1 : 0;
    f.skin = art::skinTone(side ? 3 : 0);
    f.outfit = {
        Garment::Gown, side ? 0xFFB59CFF : 0xFFFF8FC8, side ? 0xFFFFD6F0 : pal::kGold, Pattern::Stars, Sleeves::Puff, 0,
        false};
    f.hat = side ? Hat::FlowerCrown : Hat::Tiara;
    f.pose = Pose::Wave;
    f.held = side ? Held::Wand : Held::None;
    f.heldHand = 1;
    auto fig = makeMiniFigure(f, 330);
    fig->setName(side ? "friendright" : "friendleft");
    fig->setPosition(side ? 360 : -360, 262);
    if (side) fig->setScaleX(-1);
    block->addChild(fig);
  }

  auto logo = clip(names::kLogoTxt);
  auto tf = wrappedText(names::kLogoTF, "Frockora Dress Up", 60, kPlum, 600, 2, embedded, true);
  tf->setPosition(-300, -250);
  logo->addChild(tf);
  block->addChild(logo);

  // Start in every language: a big play button, no words.
  art::ButtonColours go;
  go.fill = pal::kMint;
  go.border = darker(pal::kMint, 0.35);
  auto start = art::makeIconButton(names::kStartButton, art::IconKind::Play, 220, go);
  start->setPosition(-110, -50);
  block->addChild(start);
  block->setPosition(kPageW / 2, kTitleY);
  return block;
}

ClipPtr moreAppsTag() {
  auto tag = clip(names::kMoreAppTag);
  auto ribbon = shape("ribbon");
  const double w = 620, h = 96;
  const Argb fill = pal::kMagenta;
  Path tail;
  tail.polygon({{w - 30, 18}, {w + 40, 12}, {w + 16, h / 2 + 10}, {w + 44, h + 8}, {w - 30, h - 4}});
  art::shaded(*ribbon, tail, darker(fill, 0.2), darker(fill, 0.45), 4);
  Path band;
  band.roundRect(0, 0, w, h, 22);
  art::shaded(*ribbon, band, fill, darker(fill, 0.4), 5);
  art::stroke(*ribbon, Path().roundRect(8, 8, w - 16, h - 16, 16), withAlpha(kWhite, 0.6), 3);
  tag->addChild(ribbon);
  // Wide enough for the longest translation ("より多くのアプリケーション") at this size. It stands level
  // on the band: the tag tilts as a whole, so text in either kind of font follows the ribbon.
  auto t = art::makeText(names::kCaption, "More Apps", 40, kWhite, w - 36, TextAlign::Center, true, true);
  t->setPosition(18, (h - t->boxHeight()) / 2);
  tag->addChild(t);
  tag->setRotation(-6);
  tag->setPosition(kSlotColumns[0] + 30, 686);
  return tag;
}

ClipPtr slot(int i) {
  auto s = clip(names::appSlot(i));
  // The slot is tapped as a whole, whatever lies under the finger.
  s->setTouchChildren(false);
  const Argb tint = art::cheerful(i * 3 + 1);
  auto frame = shape("card");
  Path body;
  body.roundRect(-16, -18, kIconSide + 2 * kIconX + 32, 326, 40);
  // The icon goes beneath the card: a hole in it shows the icon and frames it.
  const Path hole =
      art::mapped(Path().roundRect(0, 0, kIconSide, kIconSide, kIconRadius), Matrix::translation(kIconX, 0));
  const Path ring = joined({body, hole});
  art::flat(*frame, joined({art::mapped(body, Matrix::translation(5, 9)), hole}), withAlpha(0xFF301838, 0.2));
  art::painted(*frame, ring, vgrad(-18, 308, kWhite, lighter(tint, 0.82)));
  art::stroke(*frame, body, lighter(tint, 0.2), 5);
  art::stroke(*frame, Path().roundRect(kIconX, 0, kIconSide, kIconSide, kIconRadius), withAlpha(darker(tint, 0.2), 0.6),
              3);
  s->addChild(frame);
  auto t = wrappedText(names::kCaption, "", 28, kPlum, kIconSide + 2 * kIconX - 8, 2, false, true);
  t->setPosition(4, kIconSide + 8);
  s->addChild(t);
  s->setPosition(kSlotColumns[i % 2], kSlotRows[i / 2]);
  return s;
}

// Soft tiles behind each slot's icon, so a slot whose icon has not arrived still looks whole.
ShapePtr iconWells() {
  auto s = shape("wells");
  for (int i = 0; i < 6; ++i) {
    const double x = kSlotColumns[i % 2] + kIconX, y = kSlotRows[i / 2];
    art::painted(
        *s, Path().roundRect(x, y, kIconSide, kIconSide, kIconRadius),
        vgrad(y, y + kIconSide, lighter(art::cheerful(i * 3 + 1), 0.7), lighter(art::cheerful(i * 3 + 1), 0.45)));
    art::flat(*s, art::heart(x + kIconSide / 2, y + kIconSide / 2, 80), withAlpha(kWhite, 0.7));
  }
  return s;
}

}  // namespace

ClipPtr makeMoreAppsCover() {
  auto cover = clip(names::kMoreAppsCover);
  auto sheet = shape("sheet");
  sheet->fill(0xB0301838).rect(-600, -1050, 1200, 2100);
  cover->addChild(sheet);
  cover->setPosition(-3000, -3000);
  return cover;
}

ClipPtr makeMoreAppsDialog() {
  auto page = clip(names::kMoreAppsDialog);
  auto bg = shape("page");
  art::painted(*bg, Path().rect(0, 0, kPageW, kPageH), vgrad3(0, kPageH, 0xFFFFE0F0, 0xFFF4E4FF, 0xFFE0ECFF));
  std::vector<Path> hearts, twinkles;
  for (int i = 0; i < 22; ++i) {
    const double x = 40 + std::fmod(i * 311.7, kPageW - 80), y = 40 + std::fmod(i * 187.9, kPageH - 80);
    (i % 2 ? hearts : twinkles)
        .push_back(i % 2 ? art::heart(x, y, 30 + (i % 3) * 12) : sparklePath(x, y, 16 + (i % 4) * 5));
  }
  art::flat(*bg, joined(hearts), withAlpha(0xFFFF8FC8, 0.22));
  art::flat(*bg, joined(twinkles), withAlpha(0xFFB59CFF, 0.35));
  page->addChild(bg);
  page->addChild(iconWells());
  auto one = titleBlock(names::kAppName1, true);
  auto two = titleBlock(names::kAppName2, false);
  two->setVisible(false);
  page->addChild(one);
  page->addChild(two);
  page->addChild(moreAppsTag());
  for (int i = 0; i < 6; ++i) page->addChild(slot(i));
  // The shell places the page by its centre.
  shiftChildren(*page, -kPageW / 2, -kPageH / 2);
  page->setPosition(-3000, -3000);
  return page;
}

ClipPtr makeExitDialog() {
  constexpr double W = 1000, H = 670;
  auto dialog = clip(names::kExitDialog);
  auto box = clip(names::kExitBox);
  // A sign hanging from the top of the screen on two ribbons.
  auto ropes = shape("ropes");
  for (double x : {220.0, 780.0}) {
    art::stroke(*ropes, Path().moveTo(x, 0).lineTo(x, 70), pal::kPink, 14);
    art::stroke(*ropes, Path().moveTo(x, 0).lineTo(x, 70), withAlpha(kWhite, 0.5), 4);
  }
  box->addChild(ropes);
  auto panel = shape("panel");
  card(*panel, 20, 56, W - 40, H - 56, 56, pal::kPink, pal::kCream);
  for (double x : {220.0, 780.0}) art::flat(*panel, Path().circle(x, 72, 16), pal::kGold, darker(pal::kGold, 0.35), 3);
  art::painted(*panel, Path().circle(W / 2, 110, 58), art::glow(0xFFFF8FC8, W / 2 - 14, 96, 58));
  art::stroke(*panel, Path().circle(W / 2, 110, 58), kWhite, 7);
  art::drawIcon(*panel, art::IconKind::Heart, {W / 2 - 32, 80, 64, 60}, kWhite, withAlpha(0xFFB0306A, 0.8));
  box->addChild(panel);
  auto question = wrappedText(names::kDownloadTxt,
                              "There are many dressup and makeup games you can still play. Do you really want to exit?",
                              40, kPlum, W - 150, 4, true);
  question->setPosition(75, 180);
  box->addChild(question);
  ButtonPair pair{names::kExitNoLabel, names::kExitYesLabel, {}, {}, 340, 124, 110, 180};
  pair.no.fill = pal::kMint;
  pair.yes.fill = pal::kCoral;
  addNoYesButtons(*box, W, H, pair);
  dialog->addChild(box);
  // The shell hangs the dialog by the middle of its top edge.
  originAtTopCentre(*dialog);
  dialog->setPosition(-3000, -3000);
  return dialog;
}

ClipPtr makePromoPopup() {
  constexpr double W = 880, H = 1200, pic = 800;
  auto pop = clip(names::kPromoPopup);
  // A dimming sheet the size of the screen: while the pop-up is offered, taps beside it reach nothing.
  auto sheet = shape("sheet");
  sheet->fill(0x8C301838).rect(-540, -960, 1080, 1920);
  pop->addChild(sheet);
  auto kid = clip(names::kKidPopup);
  kid->setTouchChildren(false);
  auto face = shape("card");
  card(*face, -W / 2, -H / 2, W, H, 70, pal::kGold, pal::kCream);
  kid->addChild(face);
  auto picture = shape("castle");
  drawSetting(*picture, Setting::PrincessCastle, 2, pic, pic, 44);
  picture->setPosition(-pic / 2, -H / 2 + 40);
  kid->addChild(picture);
  MiniFigure princess;
  princess.hairCut = 2;
  princess.hairColour = 0;
  princess.outfit = {Garment::Gown, 0xFFFF8FC8, pal::kGold, Pattern::Stars, Sleeves::Puff, 0, false};
  princess.hat = Hat::Crown;
  princess.held = Held::Wand;
  princess.pose = Pose::Wave;
  auto figure = makeMiniFigure(princess, 560);
  figure->setPosition(0, -H / 2 + 40 + pic - 30);
  kid->addChild(figure);
  auto title = art::makeText("title", "Princess Castle", 78, kPlum, W - 80, TextAlign::Center, true, true);
  title->setPosition(-W / 2 + 40, H / 2 - 250);
  kid->addChild(title);

  // The play button sits on the card's lower edge.
  art::ButtonColours go;
  go.fill = pal::kMint;
  go.border = darker(pal::kMint, 0.35);
  auto play = clip("play");
  auto playFace = shape("face");
  art::drawButtonFace(*playFace, 440, 136, go, 62);
  art::drawIcon(*playFace, art::IconKind::Play, {44, 30, 70, 70}, kWhite, withAlpha(darker(go.fill, 0.4), 0.9));
  play->addChild(playFace);
  auto playText = art::makeText("label", "PLAY", 64, kWhite, 280, TextAlign::Center, true, true);
  playText->setPosition(130, (128 - playText->boxHeight()) / 2);
  play->addChild(playText);
  play->setPosition(-220, H / 2 - 68);
  kid->addChild(play);

  // A "new" star on the upper left corner balances the close button on the right.
  auto star = shape("newstar");
  art::shaded(*star, art::star(-W / 2 + 10, -H / 2 + 10, 78, 54, 12, -M_PI / 2), 0xFFFF5A7A, darker(0xFFFF5A7A, 0.35),
              5);
  kid->addChild(star);
  auto fresh = art::makeText("new", "NEW", 40, kWhite, 140, TextAlign::Center, true, true);
  fresh->setPosition(-W / 2 + 10 - 70, -H / 2 + 10 - fresh->boxHeight() / 2);
  fresh->setRotation(-12);
  kid->addChild(fresh);
  pop->addChild(kid);

  art::ButtonColours shut;
  shut.fill = pal::kCoral;
  auto cancel = art::makeIconButton(names::kCancelButton, art::IconKind::Close, 140, shut);
  cancel->setPosition(W / 2 - 80, -H / 2 - 60);
  pop->addChild(cancel);
  originAtCentre(*pop);
  pop->setPosition(-3000, -3000);
  return pop;
}

ClipPtr makeSavingPopup() {
  constexpr double W = 900, H = 500;
  auto pop = clip(names::kSavingPopup);
  // The dimming sheet lets touches through: the save button stays tappable while a result shows.
  auto dim = Container::create();
  dim->setName("dim");
  dim->setTouchable(false);
  dim->setTouchChildren(false);
  auto sheet = shape("sheet");
  sheet->fill(0x8C301838).rect(-540, -960, 1080, 1920);
  dim->addChild(sheet);
  pop->addChild(dim);
  auto panel = shape("panel");
  card(*panel, -W / 2, -H / 2, W, H, 70, pal::kPink, kWhite);
  art::flat(*panel,
            joined({sparklePath(-360, -170, 24), sparklePath(370, -160, 18), sparklePath(350, 170, 14),
                    sparklePath(-340, 160, 16)}),
            pal::kSunshine, darker(pal::kSunshine, 0.3), 2);
  pop->addChild(panel);

  auto saving = clip(names::kSavingSpinner);
  saving->setClassName(names::kSavingSpinnerClass);
  // The spinner is drawn round its own origin, so turning it spins it in place.
  auto spinner = clip(names::kSpinnerDots);
  auto dots = shape("dots");
  for (int i = 0; i < 10; ++i) {
    const double a = i * 2 * M_PI / 10;
    const Argb c = art::hsl(330 - i * 24, 0.8, 0.62);
    art::flat(*dots, Path().circle(62 * std::cos(a), 62 * std::sin(a), 13), withAlpha(c, 0.3 + i * 0.075));
  }
  spinner->addChild(dots);
  spinner->setPosition(0, -70);
  saving->addChild(spinner);
  auto caption = art::makeText(names::kCaption, "Saving...", 48, kPlum, 800, TextAlign::Center, true, true);
  caption->setPosition(-400, 50);
  saving->addChild(caption);
  auto result = art::makeText(names::kSavedCaption, "Image Saved", 48, kPlum, 800, TextAlign::Center, true, true);
  result->setPosition(-400, 50);
  result->setVisible(false);
  saving->addChild(result);
  pop->addChild(saving);
  return pop;
}

}  // namespace frk::artgen
