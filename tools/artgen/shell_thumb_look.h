#pragma once
// What a theme's thumbnail shows, from its look (looks/look.h): the setting, the cast with their skin,
// hair and cut, how they stand, and what they wear: from the look's items when it is written, so that
// the card shows the movie's start look; else from the words of the theme id as before.

#include <string_view>
#include <vector>

#include "tools/artgen/backdrops/setting.h"
#include "tools/artgen/shell_thumb_cast.h"
#include "tools/artgen/shell_thumb_figure.h"
#include "tools/artgen/shell_thumb_motif.h"

namespace frk::artgen {

struct ThumbLook {
  Cast cast = Cast::Girl;  // the rim's colour
  Setting setting = Setting::Room;
  int variant = 0;
  std::vector<MiniFigure> figures;  // one or two, left to right
  Motif motif = Motif::None;        // the theme's emblem, in a corner
  bool leanIn = false;              // the pair leans together (a kiss)
  bool umbrella = false;            // held open over the pair
};

ThumbLook thumbLook(std::string_view themeId, int catalogueIndex);

}  // namespace frk::artgen
