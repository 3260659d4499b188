#pragma once
// The theme catalogue: three parallel lists of 112 entries, index i describing one theme. The index
// decides, through the pack table, where a theme's movie comes from, whether its thumbnail can be locked,
// and whether the shell fits the movie or rigs it.

#include <string>
#include <vector>

#include "packs/pack_table.h"

namespace frk::shell {

struct Catalogue {
  std::vector<std::string> themeIds;      // movie file stem, thumbnail symbol suffix, rigging key
  std::vector<std::string> themeName;     // display names in the current language
  std::vector<std::string> themeNameEng;  // English names, sent to analytics; never change

  // Fills all three (the display names start as the English ones).
  void fill();
  std::size_t size() const { return themeIds.size(); }
};

// The built-in movies come before the first pack's (0-55).
inline constexpr int kLastBuiltIn = packs::kPacks.front().firstIndex - 1;

// The pack row of a pack theme's index; an index outside every pack takes the first pack below the packs
// and the last one above them.
const packs::PackRow& nearestPack(int index);
// Its position in the pack table.
std::size_t packPosition(const packs::PackRow& pack);
// The pack folder of a pack theme's index; empty for built-in indices.
std::string packFolderFor(int index);
// The pack border symbol of a locked pack thumbnail.
std::string packBorderFor(int index);
// The movie carries art only and is rigged by the shell once shown; every other movie the shell fits.
bool riggedByShell(int index);

}  // namespace frk::shell
