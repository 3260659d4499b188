// The home grid's theme thumbnails: one per catalogue id, square cards without text, light enough to
// draw fifteen at a time while the grid scrolls.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "generated_art.h"
#include "platform/display/shape.h"
#include "shell/data/theme_catalogue.h"
#include "themes/theme_registry.h"
#include "tools/artgen/shell_thumb_look.h"

using frk::testing::generatedArt;

namespace frk {
namespace {

struct Census {
  int parts = 0;
  int texts = 0;
};

void count(const DisplayObject& o, Census& c) {
  if (o.type() == NodeType::Text) ++c.texts;
  if (const auto* s = dynamic_cast<const Shape*>(&o)) c.parts += int(s->parts().size());
  if (const auto* k = dynamic_cast<const Container*>(&o))
    for (const auto& child : k->children()) count(*child, c);
}

TEST(Thumbnails, EveryCatalogueThemeHasASquareCardWithoutText) {
  const auto& art = generatedArt();
  ASSERT_TRUE(art.movie) << art.error;
  for (std::string_view id : catalogue::themeIds()) {
    const std::string name = "btn" + std::string(id);
    SCOPED_TRACE(name);
    DisplayPtr thumb = art.movie->library().create(name);
    ASSERT_TRUE(thumb);
    ASSERT_TRUE(std::dynamic_pointer_cast<Container>(thumb)) << "the pack border is added into it";
    const auto b = thumb->boundsIn(thumb.get());
    ASSERT_TRUE(b);
    EXPECT_NEAR(b->x, 0, 1);
    EXPECT_NEAR(b->y, 0, 1);
    EXPECT_NEAR(b->w, 300, 2);
    EXPECT_NEAR(b->h, 300, 2);
    Census c;
    count(*thumb, c);
    EXPECT_EQ(c.texts, 0) << "the grid writes the localised name under the card";
    EXPECT_LE(c.parts, 95);
  }
}

TEST(Thumbnails, CastsComeFromTheRowsOrThePacksTableAndThemesFromTheIdsWords) {
  using artgen::Cast;
  using artgen::Hat;
  using artgen::Setting;
  struct Case {
    const char* id;
    Cast cast;
    std::size_t figures;
    std::function<bool(const artgen::ThumbLook&)> shows;
  };
  const auto hat = [](Hat h) { return [h](const artgen::ThumbLook& l) { return l.figures[0].hat == h; }; };
  const auto place = [](Setting b) { return [b](const artgen::ThumbLook& l) { return l.setting == b; }; };
  const Case cases[] = {
      {"dressupbffmermaid", Cast::BestFriends, 2,
       [](const auto& l) { return l.figures[1].outfit.garment == artgen::Garment::MermaidTail; }},
      {"velvoriacouplebeach", Cast::KissingCouple, 2,
       [](const auto& l) { return l.leanIn && l.setting == Setting::Beach; }},
      // The boy stands where the movie has him: beside the buttons that dress him.
      {"dressupcoupleoffice", Cast::Couple, 2, [](const auto& l) { return l.figures[0].kind == art::FigureKind::Boy; }},
      {"dressupanimekimono", Cast::Anime, 1,
       [](const auto& l) { return l.figures[0].face == artgen::FaceStyle::Anime; }},
      // Her look has no crown but harem trousers, in the palace.
      {"dressupprincessarabian", Cast::Princess, 1,
       [](const auto& l) {
         return l.setting == Setting::ArabianPalace && l.figures[0].outfit.garment == artgen::Garment::TopTrousers;
       }},
      {"dressupkidshalloween", Cast::Kid, 1, hat(Hat::Witch)},
      {"dressupanimalsbear", Cast::Animal, 1, [](const auto& l) { return l.figures[0].kind == art::FigureKind::Bear; }},
      {"dressuppetspanda", Cast::Pet, 1, [](const auto& l) { return l.figures[0].kind == art::FigureKind::Panda; }},
      {"qx2NurseView", Cast::Girl, 1, hat(Hat::Nurse)},
      {"SantaClause", Cast::Girl, 1, hat(Hat::Santa)},
      {"dressupforgirls2winter", Cast::Girl, 1, place(Setting::SnowyHills)},
      {"dressupprincessredindian", Cast::Princess, 1, hat(Hat::Feather)},
      {"BridesmaidBff", Cast::BestFriends, 2,
       [](const auto& l) {
         return l.figures[0].held == artgen::Held::Bouquet && l.figures[1].held == artgen::Held::Bouquet;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    const artgen::ThumbLook look = artgen::thumbLook(c.id, 0);
    EXPECT_EQ(look.cast, c.cast);
    ASSERT_EQ(look.figures.size(), c.figures);
    EXPECT_TRUE(c.shows(look));
  }
}

// A built-in theme's cast is its row's business alone; a pack theme, which has no row, is in the packs'
// table. So every catalogue id is known to exactly one of the two.
TEST(Thumbnails, EveryCatalogueThemeHasItsCastFromItsRowOrFromThePacksTableNeverBoth) {
  for (std::string_view id : catalogue::themeIds()) {
    const theme::ThemeRow* row = theme::rowByThemeId(id);
    const auto pack = artgen::packCastOf(id);
    EXPECT_NE(row != nullptr, pack.has_value()) << id;
    if (row) EXPECT_EQ(artgen::castOf(id), artgen::castOfFamily(row->family)) << id;
    else EXPECT_EQ(artgen::castOf(id), pack) << id;
  }
  EXPECT_FALSE(artgen::castOf("nosuchtheme"));
}

}  // namespace
}  // namespace frk
