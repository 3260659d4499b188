#pragma once
// The three theme packs: which catalogue entries each holds and every name under which it travels and
// is kept. Every test of a catalogue index against a pack uses these bounds.

#include <array>
#include <string>
#include <string_view>

namespace frk::packs {

struct PackRow {
  std::string_view pack;        // "first (teen)"
  int firstIndex, lastIndex;    // catalogue indices, both included
  int themes;                   // lastIndex - firstIndex + 1
  std::string_view tag;         // names the pack during a download
  std::string_view serverFile;  // the archive's name on the pack server
  std::string_view storedZip;   // the archive's name once stored
  std::string_view folder;      // the pack folder the movies are unpacked into
  std::string_view border;      // the border symbol of its locked thumbnails
  bool artOnly;                 // its movies carry art only: the shell rigs each once it is shown
};

inline constexpr std::array<PackRow, 3> kPacks = {{
    {"first (teen)", 56, 60, 5, "teen", "rivizurezav_z1_v1.zip", "rivizurezav_v1.zip", "rivizurezav_v1", "Border1",
     false},
    {"second", 61, 95, 35, "kiss", "velvoria_z2_v1.zip", "velvoria_v2.zip", "velvoria_v2", "Border2", true},
    {"third", 96, 111, 16, "bff", "zazurododozerova_z3_v1.zip", "zazurododozerova_v3.zip", "zazurododozerova_v3",
     "Border3", true},
}};

// Where stored archives and pack folders live in the app's storage.
inline constexpr std::string_view kStorageBase = "Android/data/com.zimbrelle.plimsett/";

// The pack that holds a catalogue index; nullptr for a built-in theme (or an index past the last pack).
const PackRow* packOf(int index);

// Relative to the app's storage: the stored archive (and the name it is written under first), the pack
// folder, and a theme's movie in it.
std::string storedZipPath(const PackRow& pack);
std::string storedZipPartPath(const PackRow& pack);
std::string packFolderPath(const PackRow& pack);
std::string packMoviePath(const PackRow& pack, std::string_view themeId);

}  // namespace frk::packs
