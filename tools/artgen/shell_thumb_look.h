#pragma once
// What a theme's thumbnail shows, worked out from its catalogue id: the family's look (two best friends,
// a couple, a kissing couple, an anime girl, a princess, a child, an animal or a pet) and the theme's
// place, costume and emblem from the words of the id ("beach", "wedding", "halloween"...).

#include <string_view>
#include <vector>

#include "tools/artgen/shell_thumb_backdrop.h"
#include "tools/artgen/shell_thumb_figure.h"
#include "tools/artgen/shell_thumb_motif.h"

namespace frk::artgen {

enum class Family { BestFriends, Couple, KissingCouple, Anime, Girl, Princess, Kid, Animal, Pet };

struct ThumbLook {
  Family family = Family::Girl;
  Backdrop backdrop = Backdrop::Room;
  int variant = 0;
  std::vector<MiniFigure> figures;  // one or two, left to right
  Motif motif = Motif::None;        // the theme's emblem, in a corner
  bool leanIn = false;              // the pair leans together (a kiss)
};

const char* familyName(Family f);
ThumbLook thumbLook(std::string_view themeId, int catalogueIndex);

}  // namespace frk::artgen
