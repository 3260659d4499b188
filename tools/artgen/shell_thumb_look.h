#pragma once
// What a theme's thumbnail shows: its cast (shell_thumb_cast.h), and the theme's place, costume and
// emblem from the words of its id ("beach", "wedding", "halloween"...).

#include <string_view>
#include <vector>

#include "tools/artgen/shell_thumb_backdrop.h"
#include "tools/artgen/shell_thumb_cast.h"
#include "tools/artgen/shell_thumb_figure.h"
#include "tools/artgen/shell_thumb_motif.h"

namespace frk::artgen {

struct ThumbLook {
  Cast cast = Cast::Girl;
  Backdrop backdrop = Backdrop::Room;
  int variant = 0;
  std::vector<MiniFigure> figures;  // one or two, left to right
  Motif motif = Motif::None;        // the theme's emblem, in a corner
  bool leanIn = false;              // the pair leans together (a kiss)
};

ThumbLook thumbLook(std::string_view themeId, int catalogueIndex);

}  // namespace frk::artgen
