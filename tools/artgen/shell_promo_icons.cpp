#include "tools/artgen/shell_promo_icons.h"

#include <system_error>

#include "platform/display/bitmap_data.h"
#include "platform/display/shape.h"
#include "platform/render/draw.h"
#include "platform/services/png_codec.h"
#include "tools/artgen/shell_art_kit.h"
#include "tools/artgen/shell_layout.h"
#include "tools/artgen/shell_thumb_figure.h"
#include "tools/artgen/shell_thumb_motif.h"

namespace frk::artgen {

namespace {

using art::FigureKind;

// What an icon shows: its tile's colours, a main picture (a motif, a head or a figure) and a small
// second motif in a corner.
struct IconLook {
  std::string_view stem;
  Argb top, bottom;
  Motif motif = Motif::None;  // the main picture when no head is given
  FigureKind head = FigureKind::Girl;
  bool useHead = false;
  int hairCut = 0, hairColour = 1;
  Motif corner = Motif::None;
  bool mermaid = false;
};

const std::vector<IconLook>& looks() {
  static const std::vector<IconLook> kLooks = {
      {"cupcake-chef", 0xFFFFD3B0, 0xFFFF8F7A, Motif::Cupcake, FigureKind::Girl, false, 0, 1, Motif::Star},
      {"pony-stables", 0xFFE8D8FF, 0xFFB59CFF, Motif::None, FigureKind::Pony, true, 0, 6, Motif::Horseshoe},
      {"nail-studio", 0xFFFFC8E0, 0xFFE0459B, Motif::NailPolish, FigureKind::Girl, false, 0, 1, Motif::Sparkles},
      {"hair-salon-stars", 0xFFBFE4FF, 0xFF8E7AE8, Motif::None, FigureKind::Girl, true, 7, 6, Motif::Comb},
      {"puppy-care-club", 0xFFC8F4E0, 0xFF22B8B0, Motif::None, FigureKind::Dog, true, 0, 1, Motif::Bone},
      {"princess-castle", 0xFFFFD6EC, 0xFFA98BFF, Motif::Castle, FigureKind::Girl, false, 0, 1, Motif::Crown},
      {"ice-cream-truck", 0xFFC8F0FF, 0xFF4FB3FF, Motif::IceCream, FigureKind::Girl, false, 0, 1, Motif::Sparkles},
      {"mermaid-lagoon", 0xFF9CE8F0, 0xFF2A7AD0, Motif::None, FigureKind::Girl, false, 0, 1, Motif::Shell, true},
      {"fashion-runway", 0xFFE8C8FF, 0xFF8E52D6, Motif::Hanger, FigureKind::Girl, false, 0, 1, Motif::Star},
      {"baby-nursery", 0xFFFFF0C8, 0xFFFFB36B, Motif::None, FigureKind::Baby, true, 0, 0, Motif::Bottle},
      {"garden-friends", 0xFFE0F8B0, 0xFF6DC463, Motif::Flower, FigureKind::Girl, false, 0, 1, Motif::Butterfly},
      {"makeup-artist", 0xFFFFD8E4, 0xFFFF6F8F, Motif::Lipstick, FigureKind::Girl, false, 0, 1, Motif::Sparkles},
  };
  return kLooks;
}

ShapePtr tile(double size, Argb top, Argb bottom) {
  auto s = Shape::create();
  s->setName("tile");
  const double r = size * 0.22;
  Path face;
  face.roundRect(0, 0, size, size, r);
  art::painted(*s, face, vgrad(0, size, top, bottom));
  Path glow;
  glow.circle(size * 0.5, size * 0.42, size * 0.36);
  art::painted(*s, glow,
               Paint::radial(size * 0.5, size * 0.42, size * 0.36,
                             {{0.0, withAlpha(0xFFFFFFFF, 0.55)}, {1.0, withAlpha(0xFFFFFFFF, 0)}}));
  return s;
}

ShapePtr gloss(double size, Argb bottom) {
  auto s = Shape::create();
  s->setName("gloss");
  const double r = size * 0.22;
  art::painted(*s, cardBand(size, r, 0, size * 0.45),
               vgrad(0, size * 0.45, withAlpha(0xFFFFFFFF, 0.35), withAlpha(0xFFFFFFFF, 0)));
  Path rim;
  rim.roundRect(size * 0.015, size * 0.015, size * 0.97, size * 0.97, r * 0.95);
  art::stroke(*s, rim, darker(bottom, 0.25), size * 0.03);
  return s;
}

}  // namespace

const std::vector<PromoApp>& promoApps() {
  static const std::vector<PromoApp> kApps = {
      {"cupcake-chef", "Cupcake Chef"},       {"pony-stables", "Pony Stables"},
      {"nail-studio", "Nail Studio"},         {"hair-salon-stars", "Hair Salon Stars"},
      {"puppy-care-club", "Puppy Care Club"}, {"princess-castle", "Princess Castle"},
      {"ice-cream-truck", "Ice Cream Truck"}, {"mermaid-lagoon", "Mermaid Lagoon"},
      {"fashion-runway", "Fashion Runway"},   {"baby-nursery", "Baby Nursery"},
      {"garden-friends", "Garden Friends"},   {"makeup-artist", "Makeup Artist"},
  };
  return kApps;
}

ContainerPtr makePromoIcon(std::string_view stem, double size) {
  IconLook look{stem, 0xFFFFD6EC, 0xFFFF6FA8, Motif::Heart};
  for (const IconLook& l : looks())
    if (l.stem == stem) look = l;
  auto icon = Container::create();
  icon->setName("icon");
  icon->addChild(tile(size, look.top, look.bottom));
  const Rect box{size * 0.12, size * 0.12, size * 0.76, size * 0.74};
  if (look.mermaid) {
    MiniFigure f;
    f.face = FaceStyle::Classic;
    f.hairCut = 7;
    f.hairColour = 3;
    f.outfit = {Garment::MermaidTail, 0xFF22B8B0, 0xFFFF8FB8, Pattern::Plain, Sleeves::None, 0, false};
    f.pose = Pose::Wave;
    auto fig = makeMiniFigure(f, size * 0.8);
    fitInto(*fig, {size * 0.14, size * 0.08, size * 0.72, size * 0.84});
    icon->addChild(fig);
  } else if (look.useHead) {
    auto head = makeHeadArt(look.head, look.hairCut, look.hairColour);
    fitInto(*head, box);
    icon->addChild(head);
  } else {
    auto art = Shape::create();
    art->setName("picture");
    drawMotif(*art, look.motif, 0, 0, 100);
    icon->addChild(art);
    fitInto(*art, box);
  }
  if (look.corner != Motif::None) {
    auto corner = Shape::create();
    corner->setName("corner");
    drawMotif(*corner, look.corner, size * 0.8, size * 0.8, size * 0.28);
    icon->addChild(corner);
  }
  icon->addChild(gloss(size, look.bottom));
  return icon;
}

bool writePromoIcons(const std::filesystem::path& folder, std::string& why) {
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (ec) {
    why = "cannot make " + folder.string() + ": " + ec.message();
    return false;
  }
  Trace trace;  // the generator's own lines, on stderr
  for (const PromoApp& app : promoApps()) {
    auto icon = makePromoIcon(app.stem, kPromoIconSize);
    BitmapData bmp(kPromoIconSize, kPromoIconSize, true, 0x00000000);
    drawInto(bmp, *icon, trace, Matrix{});
    const auto file = folder / (std::string(app.stem) + ".png");
    if (!writePngFile(file, bmp, trace)) {
      why = "cannot write " + file.string();
      return false;
    }
  }
  return true;
}

}  // namespace frk::artgen
