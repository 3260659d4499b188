#pragma once
// The theme catalogue: three parallel lists of 112 entries, index i describing one theme. The index
// decides where a theme's movie comes from, whether its thumbnail can be locked, and whether the shell
// fits the movie.

#include <string>
#include <vector>

#include "packs/pack_table.h"

namespace frk::shell {

struct Catalogue {
  std::vector<std::string> themeIds;      // movie file stem, thumbnail symbol suffix, rigging key
  std::vector<std::string> themeName;     // display names in the current language
  std::vector<std::string> themeNameEng;  // English names, sent to analytics; never change

  // Fills all three (the display names start as the English ones).
  void initArray();
  std::size_t size() const { return themeIds.size(); }
};

// Index ranges of the catalogue.
inline constexpr int kLastBuiltIn = 55;  // 0-55: built-in movies
inline constexpr int kLastFitted = 60;   // 0-60: the shell fits the movie; 61-111: the pack rigging does

// The pack folder of a pack theme's index, from the pack table; empty for built-in indices.
std::string packFolderFor(int index);
// Where pack folders live in the app's storage.
inline constexpr const char* kPackRoot = packs::kStorageBase.data();
// The pack border symbol of a locked pack thumbnail.
std::string packBorderFor(int index);

}  // namespace frk::shell
