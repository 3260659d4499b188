#include "tools/artgen/theme_look.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

#include "tools/artkit/item_kind.h"
#include "tools/artkit/palette.h"

namespace frk::artgen {

namespace {

using art::FigureKind;
using art::Scenery;

using theme::Family;
constexpr std::optional<Family> kAny;

struct Backdrop {
  std::string_view word;         // found in the movie file's name
  std::optional<Family> family;  // kAny: any family
  Scenery scenery;
  int variant;
};

// The first entry whose word the movie's name holds (and whose family matches) wins.
constexpr std::array kBackdrops = {
    Backdrop{"rockstar", kAny, Scenery::Party, 0},                Backdrop{"birthday", kAny, Scenery::Party, 1},
    Backdrop{"college", kAny, Scenery::City, 0},                  Backdrop{"shopping", kAny, Scenery::City, 1},
    Backdrop{"kimono", kAny, Scenery::Garden, 0},                 Backdrop{"punk", kAny, Scenery::Room, 1},
    Backdrop{"mermaidlegacy", kAny, Scenery::Ocean, 2},           Backdrop{"mermaid", Family::BestFriends, Scenery::Ocean, 1},
    Backdrop{"mermaid", kAny, Scenery::Ocean, 0},                 Backdrop{"fairytale", kAny, Scenery::Castle, 2},
    Backdrop{"fairy", Family::BestFriends, Scenery::Forest, 2},   Backdrop{"fairy", kAny, Scenery::Sky, 0},
    Backdrop{"elephant", kAny, Scenery::Garden, 0},               Backdrop{"monkey", kAny, Scenery::Forest, 0},
    Backdrop{"rabbit", kAny, Scenery::Garden, 1},                 Backdrop{"squirrel", kAny, Scenery::Forest, 1},
    Backdrop{"bear", kAny, Scenery::Room, 0},                     Backdrop{"coupleoffice", kAny, Scenery::Room, 2},
    Backdrop{"office", kAny, Scenery::City, 0},                   Backdrop{"superhero", kAny, Scenery::Night, 0},
    Backdrop{"pirate", kAny, Scenery::Beach, 0},                  Backdrop{"cow", Family::Girls3, Scenery::Garden, 2},
    Backdrop{"military", kAny, Scenery::Forest, 0},               Backdrop{"senorita", kAny, Scenery::Garden, 3},
    Backdrop{"underwater", kAny, Scenery::Ocean, 1},              Backdrop{"dinnerdate", kAny, Scenery::Night, 0},
    Backdrop{"Artist", kAny, Scenery::Room, 2},                   Backdrop{"ballerina", kAny, Scenery::Party, 2},
    Backdrop{"playing", kAny, Scenery::Garden, 2},                Backdrop{"halloween", kAny, Scenery::Night, 1},
    Backdrop{"detective", kAny, Scenery::City, 2},                Backdrop{"teacher", kAny, Scenery::Room, 3},
    Backdrop{"arabian", kAny, Scenery::Night, 2},                 Backdrop{"redindian", kAny, Scenery::Forest, 3},
    Backdrop{"warriors", kAny, Scenery::Castle, 1},               Backdrop{"prince", kAny, Scenery::Castle, 0},
    Backdrop{"cat", Family::Pets, Scenery::Room, 4},              Backdrop{"dog", Family::Pets, Scenery::Garden, 3},
    Backdrop{"pony", Family::Pets, Scenery::Garden, 4},           Backdrop{"cow", Family::Pets, Scenery::Garden, 5},
    Backdrop{"panda", Family::Pets, Scenery::Forest, 4},
};

struct Animal {
  std::string_view word;
  FigureKind kind;
};
constexpr std::array kAnimals = {
    Animal{"elephant", FigureKind::Elephant}, Animal{"monkey", FigureKind::Monkey}, Animal{"rabbit", FigureKind::Rabbit},
    Animal{"squirrel", FigureKind::Squirrel}, Animal{"bear", FigureKind::Bear},        Animal{"cat", FigureKind::Cat},
    Animal{"dog", FigureKind::Dog},           Animal{"pony", FigureKind::Pony},        Animal{"cow", FigureKind::Cow},
    Animal{"panda", FigureKind::Panda},
};

// The kids whose theme ids make them boys; every other child is a girl.
constexpr std::array<std::string_view, 4> kBoyKids = {"boy", "prince", "detective", "farmer"};

bool holds(const std::string& s, std::string_view word) { return s.find(word) != std::string::npos; }

// A stable small number from the row's movie, so every theme gets its own colour run and skin tone.
int seedOf(const theme::ThemeRow& row) {
  unsigned h = 0;
  for (char ch : row.movieFile) h = h * 31 + static_cast<unsigned char>(ch);
  return int(h % 997);
}

// In a scene of a man and a woman, the words that name him ("boyhair") are his and the rest hers.
bool isHis(const std::string& word) { return art::itemKindFor(word).wearer == art::Wearer::Boy; }

bool manOnTheLeft(const theme::ThemeRow& row) {
  for (const auto& button : row.leftColumn)
    for (const auto& c : row.categories)
      if (c.button == button && isHis(c.word)) return true;
  return false;
}

art::FigureParams girl(int skin, int hair, int pose) {
  art::FigureParams f;
  f.kind = FigureKind::Girl;
  f.skin = art::skinTone(skin);
  f.hair = art::hairColour(hair);
  f.pose = pose;
  return f;
}

}  // namespace

ThemeLook themeLookFor(const theme::ThemeRow& row) {
  ThemeLook look;
  const int seed = seedOf(row);
  look.colourShift = seed % 14;

  look.scenery = art::sceneryFor(row.movieFile);
  for (const auto& b : kBackdrops) {
    if (!holds(row.movieFile, b.word) || (b.family && *b.family != row.family)) continue;
    look.scenery = b.scenery;
    look.sceneryVariant = b.variant;
    break;
  }

  if (row.family == Family::Animal || row.family == Family::Pets) {
    art::FigureParams f;
    f.kind = FigureKind::Bear;
    for (std::size_t i = 0; i < kAnimals.size(); ++i) {
      if (!holds(row.movieFile, kAnimals[i].word) && !holds(row.prefix, kAnimals[i].word)) continue;
      f.kind = kAnimals[i].kind;
      // The animal friends share their categories; each starts in other cuts.
      look.indexShift = int(i);
    }
    look.figures.push_back(f);
    return look;
  }
  // Relaxed poses only: hands on hips or a wave would lift the hand that holds the theme's objects.
  if (row.family == Family::Kids) {
    art::FigureParams kid = girl(seed % 4, seed % 5, 0);
    kid.kind = FigureKind::KidGirl;
    for (auto word : kBoyKids)
      if (holds(row.movieFile, word)) kid.kind = FigureKind::KidBoy;
    look.figures = {kid};
    return look;
  }
  if (row.figures >= 2 && row.layout != theme::Layout::RowPaired) {
    // A man and a woman, the man on the side of the column that holds his buttons.
    art::FigureParams man = girl(seed % 4, seed % 3, 0), woman = girl(4 + seed % 4, 4 + seed % 4, 0);
    man.kind = FigureKind::Boy;
    look.figures = manOnTheLeft(row) ? std::vector{man, woman} : std::vector{woman, man};
    look.sweethearts = row.family == Family::KissingCouple;
    return look;
  }
  if (row.figures >= 2) {
    look.figures = {girl(seed % 3, seed % 4, 0), girl(3 + seed % 4, 4 + seed % 4, 0)};
    // A figure that wears a boy's category ("boyhair") is the boy.
    for (std::size_t c = 0; c < row.categories.size(); ++c)
      if (art::itemKindFor(row.categories[c].word).wearer == art::Wearer::Boy)
        look.figures[std::size_t(figureOfCategory(row, c))].kind = FigureKind::Boy;
  } else {
    look.figures = {girl(seed % 4, seed % 5, 0)};
  }
  return look;
}

int figureOfCategory(const theme::ThemeRow& row, std::size_t category) {
  if (row.figures < 2 || category >= row.categories.size()) return 0;
  if (row.family == Family::KissingCouple) return isHis(row.categories[category].word) == manOnTheLeft(row) ? 0 : 1;
  const auto& right = row.rightColumn;
  return std::find(right.begin(), right.end(), row.categories[category].button) != right.end() ? 1 : 0;
}

std::string artWordFor(const theme::ThemeRow& row, std::size_t category) {
  using art::ItemType;
  if (category >= row.categories.size()) return {};
  const std::string& word = row.categories[category].word;
  const int figure = figureOfCategory(row, category);
  bool legs = false, tail = false, fin = false;
  for (std::size_t c = 0; c < row.categories.size(); ++c) {
    if (figureOfCategory(row, c) != figure) continue;
    switch (art::itemKindFor(row.categories[c].word).type) {
      case ItemType::Bottom:
      case ItemType::Dress:
      case ItemType::DressSkirt:
      case ItemType::Sarong:
      case ItemType::Sari: legs = true; break;
      case ItemType::Tail: tail = true; break;
      case ItemType::Fin: fin = true; break;
      default: break;
    }
  }
  const art::ItemKind kind = art::itemKindFor(word);
  if (kind.type == ItemType::Fin && !legs && !tail) return "tail";
  if (kind.type == ItemType::Dress && (tail || fin)) return "dresst";
  if (kind.type == ItemType::Top && !legs && !tail && !fin) return "dress";
  // A boy's things say so, so that their buttons show his cut too.
  const auto figures = themeLookFor(row).figures;
  if (kind.known && kind.type != ItemType::Blank && kind.wearer == art::Wearer::Any &&
      std::size_t(figure) < figures.size() && art::isBoyish(figures[std::size_t(figure)].kind))
    return "boy" + word;
  return word;
}

std::vector<art::CategoryItems> stageCategories(const theme::ThemeRow& row) {
  const ThemeLook look = themeLookFor(row);
  std::vector<art::CategoryItems> out;
  for (std::size_t c = 0; c < row.categories.size(); ++c) {
    const auto& cat = row.categories[c];
    art::CategoryItems items;
    items.word = artWordFor(row, c);
    items.items = cat.items;
    items.figure = figureOfCategory(row, c);
    items.indexShift = look.indexShift;
    // The right girl's items take other colours and cuts than the left one's of the same kind.
    if (items.figure == 1) {
      items.colourShift = 6;
      items.indexShift += 2;
    }
    out.push_back(std::move(items));
  }
  return out;
}

}  // namespace frk::artgen
