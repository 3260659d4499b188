/*
 * Builds named clips for the shell: two icon buttons, the logo, the pack borders and the drop-down
 * art. Each function returns a new clip and shares no state with the others. The logo and borders
 * are put together from child shapes added back to front, so the order of the addChild calls
 * decides what covers what.
 */
#include "tools/artgen/shell_symbols.h"

#include <cmath>
#include <string>

#include "platform/display/shape.h"
#include "shell/controls/drop_down_art.h"
#include "tools/artgen/shell_art_kit.h"
#include "tools/artgen/shell_thumb_motif.h"
#include "tools/artkit/button.h"
#include "tools/artkit/icon.h"
#include "tools/artkit/path_kit.h"
#include "tools/artkit/text.h"

namespace frk::artgen {

ClipPtr makeHomeButton() {
  art::ButtonColours c;
  c.fill = pal::kPink;
  c.border = darker(pal::kPink, 0.35);
  return art::makeIconButton(names::kHomeButton, art::IconKind::Home, 150, c);
}

ClipPtr makeSaveButton() {
  art::ButtonColours c;
  c.fill = pal::kMint;
  c.border = darker(pal::kMint, 0.38);
  return art::makeIconButton(names::kSaveButton, art::IconKind::Camera, 150, c);
}

ClipPtr makeLogo() {
  constexpr double W = 970, H = 300;
  auto logo = Clip::create(1);
  logo->setName(names::kLogo);
  // A soft cloud-shaped plate keeps the letters readable on any background.
  auto plate = shape("plate");
  Path cloud;
  // The corner radius is half the height, which gives fully round ends. The plate spans 40 to 284
  // in y, its shadow reaches 294, and the 8 wide outline still fits inside W.
  cloud.roundRect(6, 40, W - 12, H - 56, (H - 56) / 2);
  art::flat(*plate, art::mapped(cloud, Matrix::translation(0, 10)), withAlpha(0xFF301838, 0.25));
  art::painted(*plate, cloud, vgrad(40, H - 16, 0xFFFFF0F8, 0xFFFFD0E8));
  art::stroke(*plate, cloud, pal::kMagenta, 8);
  art::stroke(*plate, Path().roundRect(20, 54, W - 40, H - 84, (H - 84) / 2), withAlpha(kWhite, 0.8), 4);
  logo->addChild(plate);

  auto dress = shape("dress");
  drawMotif(*dress, Motif::Hanger, 150, 160, 190);
  art::flat(
      *dress,
      joined({sparklePath(64, 70, 22), sparklePath(250, 250, 16), sparklePath(905, 70, 26), sparklePath(940, 240, 14)}),
      pal::kSunshine, darker(pal::kSunshine, 0.35), 2.5);
  logo->addChild(dress);

  // The name in the art's round letters, with a deeper shade behind for depth.
  const double size = 140, x = 250, width = W - x - 40;
  // Shadow and name use the same text, size and box width, so they wrap and centre alike; the
  // shadow then lies 6 to the right of the name and 8 below it. It must be added first to stay
  // behind.
  auto shadow = art::makeText("nameShadow", "Frockora", size, 0xFF7A2A8A, width, TextAlign::Center, true, true);
  shadow->setPosition(x + 6, (H - shadow->boxHeight()) / 2 + 14);
  logo->addChild(shadow);
  auto name = art::makeText("name", "Frockora", size, pal::kMagenta, width, TextAlign::Center, true, true);
  name->setPosition(x, (H - name->boxHeight()) / 2 + 6);
  logo->addChild(name);
  auto crown = shape("crown");
  drawMotif(*crown, Motif::Crown, x + 70, 48, 90);
  logo->addChild(crown);
  return logo;
}

ClipPtr makePackBorder(int pack) {
  constexpr double S = 300, R = 42, band = 18;
  static constexpr Argb kColours[] = {0xFFFF5A9A, 0xFF22B8B0, 0xFF8E52D6};
  // Pack numbers outside 1..3 take the nearest colour: 0 gives the first, 7 the third.
  const Argb c = kColours[(std::max(1, std::min(3, pack)) - 1)];
  auto border = Clip::create(1);
  border->setName("Border" + std::to_string(pack));
  auto frame = shape("frame");
  // An even-odd ring: the rounded square less its inside, so the thumbnail shows through.
  Path ring;
  ring.roundRect(0, 0, S, S, R);
  // The hole's radius of 42 - 18 = 24 puts its corner centres on the outer ones, so the ring stays
  // 18 thick round the bends.
  const Path hole = Path().roundRect(band, band, S - 2 * band, S - 2 * band, R - band);
  ring = joined({ring, hole});
  art::painted(*frame, ring, vgrad(0, S, lighter(c, 0.25), darker(c, 0.15)));
  art::stroke(*frame, Path().roundRect(band, band, S - 2 * band, S - 2 * band, R - band), withAlpha(kWhite, 0.8), 3);
  border->addChild(frame);

  auto badges = shape(names::kBorderBadges);
  auto badge = [&](double x, double y, double r, art::IconKind icon, Argb fill) {
    art::painted(*badges, Path().circle(x, y, r), art::glow(fill, x - r * 0.3, y - r * 0.3, r));
    art::stroke(*badges, Path().circle(x, y, r), kWhite, 5);
    // The icon box is 1.1 r wide and centred across, but raised by 0.03 r, 1.2 units for r = 40.
    art::drawIcon(*badges, icon, {x - r * 0.55, y - r * 0.58, r * 1.1, r * 1.1}, kWhite,
                  withAlpha(darker(fill, 0.4), 0.9));
  };
  badge(S - 56, 56, 40, art::IconKind::Lock, darker(c, 0.1));
  badge(S - 56, S - 56, 40, art::IconKind::Download, pal::kSunshine);
  border->addChild(badges);
  return border;
}

ClipPtr makeDropDownArt() {
  // The drawing comes from the shell's own function, so a change there shows here too; this adds
  // just the name.
  ClipPtr art = shell::createDropDownArt();
  art->setName(names::kDropDown);
  return art;
}

}  // namespace frk::artgen
