// The kids family: one child each, dressed through plain categories; "blc" is the one blank child of
// every movie and ends the lists of the things a child can take off.
#include "themes/column_rows.h"
#include "themes/theme_registry.h"

namespace frk::theme {

namespace {
constexpr const char* kBlank = "blc";

Category off(const std::string& word, int count) { return endingWith(word, count, kBlank); }

ThemeRow kidRow(std::string prefix, int index, std::string themeId, std::vector<Category> cats,
                const std::vector<std::string>& left, const std::vector<std::string>& right) {
  return columnRow(std::move(prefix), index, std::move(themeId), "kids", kBlank, std::move(cats), left, right);
}
}  // namespace

std::vector<ThemeRow> kidsRows() {
  return {
      kidRow("dkiartist", 36, "dressupkidsArtist",
             {off("hair", 5), plain("top", 5), plain("bottom", 5), plain("shoes", 5), off("object", 5), off("hat", 3),
              off("glasses", 2)},
             {"hair", "top", "bottom", "shoes"}, {"object", "hat", "glasses"}),
      kidRow("dkiballerina", 37, "dressupkidsballerina",
             {plain("hair", 6), plain("dress", 6), off("earrings", 4), plain("shoes", 6)}, {"hair", "dress"},
             {"earrings", "shoes"}),
      kidRow("dkiprince", 38, "dressupkidsprince",
             {plain("hair", 5), plain("dress", 5), off("tiara", 5), off("object", 5), plain("shoes", 5)},
             {"hair", "dress", "tiara"}, {"object", "shoes"}),
      // The right column is not in category order: the glasses button stands below the shoes.
      kidRow("dkigirlplaying", 39, "dressupkidsgirlplaying",
             {plain("hair", 5), plain("top", 5), plain("bottom", 5), off("object", 3), off("glasses", 4),
              plain("shoes", 5)},
             {"hair", "top", "bottom"}, {"object", "shoes", "glasses"}),
      kidRow("dkiboyplaying", 40, "dressupkidsboyplaying",
             {plain("hair", 5), plain("top", 5), plain("bottom", 5), off("object", 3), plain("shoes", 5)},
             {"hair", "top", "bottom"}, {"object", "shoes"}),
      kidRow("dkihalloween", 41, "dressupkidshalloween",
             {plain("hair", 5), plain("dress", 5), off("hat", 5), off("object", 5), off("mask", 5), plain("shoes", 5)},
             {"hair", "dress", "hat"}, {"object", "mask", "shoes"}),
      kidRow("dkidetective", 42, "dressupkidsdetective",
             {off("hair", 5), plain("top", 5), plain("bottom", 5), off("hat", 3), off("object", 1), plain("shoes", 5)},
             {"hair", "top", "bottom"}, {"hat", "object", "shoes"}),
      kidRow("dkifairy", 43, "dressupkidsfairy",
             {plain("hair", 5), plain("dress", 5), plain("shoes", 5), off("object", 2), off("tiara", 5), off("wings", 5)},
             {"hair", "dress", "shoes"}, {"object", "tiara", "wings"}),
      kidRow("dkifarmer", 44, "dressupkidsfarmer",
             {plain("hair", 5), plain("top", 5), plain("bottom", 5), off("hat", 5), off("object", 5), plain("shoes", 5)},
             {"hair", "top", "bottom"}, {"hat", "object", "shoes"}),
      kidRow("dkiteacher", 45, "dressupkidsteacher",
             {plain("hair", 5), plain("top", 5), plain("bottom", 5), off("object", 5), off("glasses", 5),
              plain("shoes", 5)},
             {"hair", "top", "bottom"}, {"object", "glasses", "shoes"}),
  };
}

}  // namespace frk::theme
