#pragma once
// The figures of the theme thumbnails: the toolkit's heads and hair on a small big-headed body, in an
// outfit that says what the theme is, with headwear, something in hand and a couple of extras. Kept to a
// few dozen parts, since the home grid draws fifteen thumbnails at a time while it scrolls.

#include <vector>

#include "platform/display/container.h"
#include "tools/artgen/shell_thumb_wear.h"
#include "tools/artkit/figure_kind.h"

namespace frk::artgen {

enum class Garment {
  Dress,
  Gown,
  TopSkirt,
  TopTrousers,
  Suit,
  Swimsuit,
  Bikini,
  MermaidTail,
  Kimono,
  Sari,
  Tutu,
  Overalls,
  Coat,
  Robe,
  Fur,  // no clothes: an animal's own coat
};
enum class Sleeves { None, Puff, Long };
enum class Pattern { Plain, Dots, Stripes, Spots, Hearts, Stars, Camo };
enum class FaceStyle { Classic, Anime, Closed };

struct Outfit {
  Garment garment = Garment::Dress;
  art::Argb main = 0xFFFF6FA8;
  art::Argb accent = 0xFFFFFFFF;
  Pattern pattern = Pattern::Plain;
  Sleeves sleeves = Sleeves::Puff;
  art::Argb shoes = 0;  // 0: a darker shade of the main colour
  bool boots = false;
};

struct MiniFigure {
  art::FigureKind kind = art::FigureKind::Girl;
  FaceStyle face = FaceStyle::Classic;
  art::Argb skin = 0;  // 0: the kind's usual
  int hairCut = 1;     // the toolkit's hair item number (its cut)
  int hairColour = 1;  // an index of the toolkit's hair colours; -1 an animal's own
  Outfit outfit;
  Hat hat = Hat::None;
  art::Argb hatColour = 0;  // 0: the hat's usual colour
  Held held = Held::None;
  art::Argb heldColour = 0;
  int heldHand = 1;  // 0: the viewer's left, 1: the right
  std::vector<Extra> extras;
  art::Argb extraColour = 0;
  Pose pose = Pose::Relaxed;
  int facing = 0;  // the face turned to the viewer's left (-1) or right (1): a kiss
};

// A head alone, as the toolkit draws it (with a hair item when hairCut > 0), in reference units.
ContainerPtr makeHeadArt(art::FigureKind kind, int hairCut = 0, int hairColour = 1);
// Where a turned face's puckered lips are, in its figure's coordinates.
struct MiniLips {
  Point centre, front;
  double height = 0;
};

// The figure `height` pixels from the top of its hair to its soles, its origin between the soles.
// `lips` (may be null) receives where its lips are.
ContainerPtr makeMiniFigure(const MiniFigure& f, double height, MiniLips* lips = nullptr);

}  // namespace frk::artgen
