// Who the stand-in art of a theme movie dresses: children in the kids' movies, the animal its theme id
// names in the pets', a man and a woman in the kissing couples'.
#include <gtest/gtest.h>

#include "themes/theme_registry.h"
#include "tools/artgen/look_cast.h"
#include "tools/artgen/wardrobe.h"

using namespace frk;
using art::FigureKind;

TEST(ThemeLook, KidsAreChildrenAndTheBoysAmongThemBoys) {
  int rows = 0;
  for (const auto& row : theme::allRows()) {
    if (row.family != theme::Family::Kids) continue;
    ++rows;
    const auto cast = artgen::castOfRow(row);
    ASSERT_EQ(cast.size(), 1u) << row.prefix;
    EXPECT_TRUE(cast[0].kind == FigureKind::KidGirl || cast[0].kind == FigureKind::KidBoy) << row.prefix;
  }
  EXPECT_EQ(rows, 10);
  struct Case {
    const char* prefix;
    FigureKind kind;
  };
  for (const Case& c : {Case{"dkiprince", FigureKind::KidBoy}, Case{"dkiboyplaying", FigureKind::KidBoy},
                        Case{"dkigirlplaying", FigureKind::KidGirl}, Case{"dkiballerina", FigureKind::KidGirl}})
    EXPECT_EQ(artgen::castOfRow(*theme::rowByPrefix(c.prefix)).at(0).kind, c.kind) << c.prefix;
  // A boy's things, and so their buttons, are drawn in his cut: the prince's dress is a boy's.
  const theme::ThemeRow& prince = *theme::rowByPrefix("dkiprince");
  EXPECT_EQ(artgen::artWordFor(prince, std::size_t(prince.categoryIndex("dress"))), "boydress");
  const theme::ThemeRow& girl = *theme::rowByPrefix("dkigirlplaying");
  EXPECT_EQ(artgen::artWordFor(girl, std::size_t(girl.categoryIndex("top"))), "top");
}

TEST(ThemeLook, EachPetIsTheAnimalOfItsThemeId) {
  struct Case {
    const char* themeId;
    FigureKind kind;
  };
  for (const Case& c : {Case{"dressuppetscat", FigureKind::Cat}, Case{"dressuppetsdog", FigureKind::Dog},
                        Case{"dressuppetspony", FigureKind::Pony}, Case{"dressuppetscow", FigureKind::Cow},
                        Case{"dressuppetspanda", FigureKind::Panda}}) {
    const auto cast = artgen::castOfRow(*theme::rowByThemeId(c.themeId));
    ASSERT_EQ(cast.size(), 1u) << c.themeId;
    EXPECT_EQ(cast[0].kind, c.kind) << c.themeId;
  }
}

TEST(ThemeLook, AKissingCoupleIsAManAndAWomanInAKiss) {
  int rows = 0;
  for (const auto& row : theme::allRows()) {
    if (row.family != theme::Family::KissingCouple) continue;
    ++rows;
    const auto cast = artgen::castOfRow(row);
    ASSERT_EQ(cast.size(), 2u) << row.prefix;
    EXPECT_NE(cast[0].kind == FigureKind::Boy, cast[1].kind == FigureKind::Boy) << row.prefix;
    EXPECT_EQ(artgen::lookOf(row.themeId).stance, artgen::Stance::Kiss) << row.prefix;
  }
  EXPECT_EQ(rows, 5);
  // The man stands on the side of his column: on the right in the rainy college kiss, on the left at the beach.
  EXPECT_EQ(artgen::castOfRow(*theme::rowByPrefix("dkcollegecouple"))[1].kind, FigureKind::Boy);
  EXPECT_EQ(artgen::castOfRow(*theme::rowByPrefix("dkbeach"))[0].kind, FigureKind::Boy);
}
