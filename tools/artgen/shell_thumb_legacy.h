#pragma once
// How the thumbnail of a theme whose look is not written yet dresses its figures: the costume, props
// and emblem the words of its id suggest ("beach", "wedding", "halloween"...), for its cast.

#include <string_view>
#include <vector>

#include "tools/artgen/shell_thumb_cast.h"
#include "tools/artgen/shell_thumb_figure.h"
#include "tools/artgen/shell_thumb_motif.h"

namespace frk::artgen {

struct LegacyThumb {
  std::vector<MiniFigure> figures;  // enough for the cast, left to right
  Motif motif = Motif::None;
  bool leanIn = false;  // a kissing pair
};

LegacyThumb legacyThumb(std::string_view themeId, int catalogueIndex, Cast cast);

}  // namespace frk::artgen
