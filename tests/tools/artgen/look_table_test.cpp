// The look table behind every theme's thumbnail and movie: a look for every theme and for nothing else,
// written looks that name only their theme's categories in styles those categories can take, casts that
// agree with the rows and rigging tables, settings that unrelated themes never share, and thumbnails
// that show the movie's own figures in the movie's own setting.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <sstream>

#include "packs/rigging_table.h"
#include "shell/data/theme_catalogue.h"
#include "themes/theme_registry.h"
#include "tools/artgen/backdrops/setting.h"
#include "tools/artgen/look_cast.h"
#include "tools/artgen/looks/look.h"
#include "tools/artgen/shell_thumb_look.h"
#include "tools/artgen/wardrobe.h"
#include "tools/artkit/item_kind.h"
#include "tools/artkit/palette.h"

using namespace frk;
using artgen::ThemeLook;

namespace {

// Every theme id, then the stems of the movies no catalogue entry opens.
std::vector<std::string> themeKeys() {
  std::vector<std::string> keys(catalogue::themeIds().begin(), catalogue::themeIds().end());
  for (const auto& row : theme::allRows())
    if (row.themeId.empty() && !row.movieFile.empty()) keys.push_back(row.movieFile);
  return keys;
}

// What a theme is called, in words: its English name, or an uncatalogued movie's file stem.
std::vector<std::string> nameWords(const std::string& key) {
  const auto& ids = catalogue::themeIds();
  const auto it = std::find(ids.begin(), ids.end(), key);
  std::string text = it == ids.end() ? key : std::string(catalogue::englishNames()[std::size_t(it - ids.begin())]);
  for (char& ch : text)
    ch = std::isalpha(static_cast<unsigned char>(ch)) ? char(std::tolower(static_cast<unsigned char>(ch))) : ' ';
  std::vector<std::string> words;
  std::istringstream in(text);
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

// Two themes are related when their names share a word that says what they show ("mermaid", "office";
// "farm" and "farmer" alike), not one every family's names use.
bool related(const std::string& a, const std::string& b) {
  static const std::set<std::string> kCommon = {"dress", "up",      "girl",  "girls",  "kiss", "kissing", "couple",
                                                "best",  "friends", "anime", "little", "kids", "teen",    "quillabee",
                                                "and",   "the",     "at",    "to",     "be",   "it",      "let",
                                                "s",     "day",     "days",  "for"};
  const auto wa = nameWords(a), wb = nameWords(b);
  for (const auto& x : wa)
    for (const auto& y : wb) {
      if (x.size() < 4 || y.size() < 4 || kCommon.count(x) || kCommon.count(y)) continue;
      if (x.starts_with(y) || y.starts_with(x)) return true;
      // An uncatalogued movie's stem runs its words together ("dressupforgirlsparty").
      if ((wa.size() == 1 && x.find(y) != std::string::npos) || (wb.size() == 1 && y.find(x) != std::string::npos))
        return true;
    }
  return false;
}

std::vector<std::string> categoryWords(const artgen::Wardrobe& w, int figure) {
  std::vector<std::string> out;
  for (const auto& e : w.entries)
    if (figure < 0 || e.figure == figure) out.push_back(e.word);
  return out;
}

}  // namespace

TEST(LookTable, EveryThemeHasOneLookAndNothingElseHasOne) {
  std::set<std::string> keys;
  for (const auto& key : themeKeys()) {
    keys.insert(key);
    EXPECT_NE(artgen::findLook(key), nullptr) << key;
  }
  std::set<std::string_view> seen;
  for (const ThemeLook& look : artgen::allLooks()) {
    EXPECT_TRUE(seen.insert(look.id).second) << "two looks for " << look.id.id;
    EXPECT_TRUE(keys.count(std::string(look.id))) << look.id.id << " is no theme";
  }
  EXPECT_EQ(artgen::findLook("nosuchtheme"), nullptr);
}

TEST(LookTable, AWrittenLookDressesOnlyItsThemesCategoriesInStylesTheyCanTake) {
  for (const ThemeLook& look : artgen::allLooks()) {
    const auto w = artgen::wardrobeOf(look.id);
    ASSERT_TRUE(w) << look.id.id;
    for (const artgen::Wear& wear : look.wear) {
      SCOPED_TRACE(std::string(look.id) + ": " + std::string(wear.word));
      const auto words = categoryWords(*w, wear.figure);
      EXPECT_NE(std::find(words.begin(), words.end(), wear.word), words.end()) << "no such category";
      for (const auto& e : w->entries) {
        if (e.word != wear.word || (wear.figure >= 0 && e.figure != wear.figure)) continue;
        EXPECT_TRUE(art::styleFits(art::itemKindFor(e.artWord).type, wear.style))
            << art::styleName(wear.style) << " does not fit " << e.artWord;
      }
    }
    EXPECT_TRUE(look.wear.empty() || look.written) << look.id.id << " dresses its items but is not written";
  }
}

TEST(LookTable, ACastIsWhoTheRowsAndTheRiggingTablesDress) {
  for (const auto& row : theme::allRows()) {
    if (row.family == theme::Family::None) continue;
    const auto cast = artgen::castOfRow(row);
    ASSERT_EQ(int(cast.size()), row.figures) << row.prefix;
    // A figure whose categories name a boy is a boy, and the other one is not.
    for (std::size_t c = 0; c < row.categories.size(); ++c) {
      if (art::itemKindFor(row.categories[c].word).wearer != art::Wearer::Boy) continue;
      EXPECT_TRUE(art::isBoyish(cast[std::size_t(artgen::figureOfCategory(row, c))].kind))
          << row.prefix << ": " << row.categories[c].word;
    }
  }
  for (const auto& t : packs::riggingTables()) {
    const auto cast = artgen::castOfTable(t);
    ASSERT_EQ(cast.size(), t.cast.size()) << t.themeId;
    for (std::size_t i = 0; i < cast.size(); ++i) {
      const bool boy = t.cast[i] == packs::Figure::Boy, child = t.cast[i] == packs::Figure::Child;
      EXPECT_EQ(art::isBoyish(cast[i].kind), boy) << t.themeId << " figure " << i;
      EXPECT_EQ(art::isChild(cast[i].kind), child) << t.themeId << " figure " << i;
    }
  }
}

TEST(LookTable, UnrelatedThemesNeverShareASetting) {
  std::map<artgen::Setting, std::vector<std::string>> bySetting;
  for (const auto& key : themeKeys()) bySetting[artgen::lookOf(key).setting].push_back(key);
  for (const auto& [setting, keys] : bySetting)
    for (std::size_t i = 0; i < keys.size(); ++i)
      for (std::size_t j = i + 1; j < keys.size(); ++j)
        EXPECT_TRUE(related(keys[i], keys[j]))
            << keys[i] << " and " << keys[j] << " share " << artgen::settingName(setting);
  // The words that relate themes are their names' own.
  EXPECT_TRUE(related("dressupforgirlsoffice", "qx1OfficeGirl"));
  EXPECT_TRUE(related("dressupkidsfarmer", "qx2FarmgirlView"));
  EXPECT_FALSE(related("dressupbffbirthdayparty", "nimbravarockstar"));
  EXPECT_FALSE(related("teenpartydressup", "teenwinterdressup"));
}

TEST(LookTable, EverySettingFillsExactlyItsCardAndItsStage) {
  for (int s = 0; s <= int(artgen::kLastSetting); ++s) {
    const auto setting = artgen::Setting(s);
    SCOPED_TRACE(artgen::settingName(setting));
    for (const auto& [w, h, r] : {std::array<double, 3>{300, 300, 42}, {1080, 1920, 0}, {1200, 1920, 0}}) {
      auto shape = Shape::create();
      artgen::drawSetting(*shape, setting, 1, w, h, r);
      EXPECT_EQ(shape->getBounds(shape.get()), (Rect{0, 0, w, h})) << w << " x " << h;
    }
  }
}

// The thumbnail shows the movie's own figures: the same kind, skin, hair colour and cut, left to right,
// in the same setting, kissing where the movie's couple kisses.
TEST(LookTable, AThumbnailShowsTheMoviesFiguresInTheMoviesSetting) {
  const auto& ids = catalogue::themeIds();
  for (std::size_t i = 0; i < ids.size(); ++i) {
    const std::string id(ids[i]);
    SCOPED_TRACE(id);
    const auto thumb = artgen::thumbLook(id, int(i));
    const auto cast = artgen::castOfTheme(id);
    const ThemeLook& look = artgen::lookOf(id);
    EXPECT_EQ(thumb.setting, look.setting);
    EXPECT_EQ(thumb.leanIn, look.stance == artgen::Stance::Kiss);
    ASSERT_EQ(thumb.figures.size(), cast.size());
    for (std::size_t f = 0; f < cast.size(); ++f) {
      EXPECT_EQ(thumb.figures[f].kind, cast[f].kind) << f;
      EXPECT_EQ(thumb.figures[f].skin, cast[f].skin >= 0 ? art::skinTone(cast[f].skin) : 0u) << f;
      if (cast[f].hair >= 0) {
        EXPECT_EQ(thumb.figures[f].hairColour, cast[f].hair) << f;
      }
      EXPECT_EQ(thumb.figures[f].hairCut, cast[f].cut) << f;
    }
  }
}

// A written look's thumbnail wears the movie's start look: the kimono theme's girl a kimono with hair
// sticks and a fan, the rainy couple an umbrella and a raincoat.
TEST(LookTable, AWrittenThumbnailWearsTheStartLook) {
  const auto kimono = artgen::thumbLook("dressupanimekimono", 10);
  ASSERT_EQ(kimono.figures.size(), 1u);
  EXPECT_EQ(kimono.figures[0].outfit.garment, artgen::Garment::Kimono);
  EXPECT_EQ(kimono.figures[0].hat, artgen::Hat::HairSticks);
  EXPECT_EQ(kimono.figures[0].held, artgen::Held::Fan);
  const auto rain = artgen::thumbLook("velvoriacollegecoupleinrain", 5);
  ASSERT_EQ(rain.figures.size(), 2u);
  EXPECT_TRUE(rain.umbrella && rain.leanIn);
  EXPECT_EQ(rain.figures[0].outfit.garment, artgen::Garment::Coat);
  EXPECT_EQ(rain.figures[0].held, artgen::Held::Umbrella);
  EXPECT_TRUE(rain.figures[0].outfit.boots);
}
