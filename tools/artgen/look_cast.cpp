/*
 * Works out the figures a theme shows and turns each into drawing parameters. A lookup by id finds
 * a row or a rigging table, whose look supplies the cast if it has one; otherwise the cast is
 * derived from the row's family, figure count and columns, or from the table's own figures.
 * Derived skin, hair and cuts come from a hash of the name, so they repeat from run to run. Casts
 * of two from a row are ordered left to right.
 */
#include "tools/artgen/look_cast.h"

#include <array>
#include <string>

#include "themes/theme_registry.h"
#include "tools/artkit/item_kind.h"
#include "tools/artkit/palette.h"

namespace frk::artgen {

namespace {

using art::FigureKind;
using theme::Family;

struct Animal {
  std::string_view word;
  FigureKind kind;
};
// The order matters outside this array too: animalNamedBy returns an index into it, and a later
// entry wins when a name holds several words.
constexpr std::array kAnimals = {
    Animal{"elephant", FigureKind::Elephant}, Animal{"monkey", FigureKind::Monkey},
    Animal{"rabbit", FigureKind::Rabbit},     Animal{"squirrel", FigureKind::Squirrel},
    Animal{"bear", FigureKind::Bear},         Animal{"cat", FigureKind::Cat},
    Animal{"dog", FigureKind::Dog},           Animal{"pony", FigureKind::Pony},
    Animal{"cow", FigureKind::Cow},           Animal{"panda", FigureKind::Panda},
};

// The kids whose theme ids make them boys; every other child is a girl.
constexpr std::array<std::string_view, 4> kBoyKids = {"boy", "prince", "detective", "farmer"};
// Hair cuts that read on the thumbnails (curls and braids take too many parts there).
constexpr std::array kGirlCuts = {2, 7, 3, 6, 1, 8, 4};
constexpr std::array kBoyCuts = {2, 3, 1, 6};

// Matches anywhere in the string, not whole words only.
bool holds(std::string_view s, std::string_view word) { return s.find(word) != std::string_view::npos; }

// The seed picks the cut from the list for the figure's sex: seed 10 gives a boy 10 % 4 = 2, cut
// 1, and a girl 10 % 7 = 3, cut 6.
Member person(FigureKind kind, int skin, int hair, int seed) {
  const bool boy = art::isBoyish(kind);
  const int cut = boy ? kBoyCuts[std::size_t(seed) % kBoyCuts.size()] : kGirlCuts[std::size_t(seed) % kGirlCuts.size()];
  return Member{kind, skin, hair, cut, false};
}

std::vector<Member> derivedCastOfRow(const theme::ThemeRow& row) {
  const int seed = nameSeed(row.movieFile);
  if (row.family == Family::Animal || row.family == Family::Pets) {
    // Without a known animal word the row falls back to a bear. The -1 for skin and hair becomes 0
    // in figureOf.
    const int animal = animalNamedBy(row);
    return {Member{animal >= 0 ? kAnimals[std::size_t(animal)].kind : FigureKind::Bear, -1, -1, 1, false}};
  }
  if (row.family == Family::Kids) {
    FigureKind kind = FigureKind::KidGirl;
    for (auto word : kBoyKids)
      if (holds(row.movieFile, word)) kind = FigureKind::KidBoy;
    return {person(kind, seed % 4, seed % 5, seed)};
  }
  if (row.figures >= 2 && row.layout != theme::Layout::RowPaired) {
    // The ranges keep the two apart: his skin is 0 to 3 and hers 4 to 7, his hair 0 to 2 and hers
    // 4 to 7. Seed 10 gives him 2 and 1, her 6 and 6.
    const Member man = person(FigureKind::Boy, seed % 4, seed % 3, seed),
                 woman = person(FigureKind::Girl, 4 + seed % 4, 4 + seed % 4, seed + 1);
    return manOnTheLeft(row) ? std::vector{man, woman} : std::vector{woman, man};
  }
  if (row.figures >= 2) {
    std::vector<Member> pair = {person(FigureKind::Girl, seed % 3, seed % 4, seed),
                                person(FigureKind::Girl, 3 + seed % 4, 4 + seed % 4, seed + 3)};
    // A figure that wears a boy's category ("boyhair") is the boy.
    for (std::size_t c = 0; c < row.categories.size(); ++c)
      if (isHis(row.categories[c].word)) {
        const auto& right = row.rightColumn;
        const bool onRight = std::find(right.begin(), right.end(), row.categories[c].button) != right.end();
        // Replaces the kind and the cut but keeps the skin and hair already given to that side, so
        // the pair still differ.
        pair[onRight ? 1 : 0] = person(FigureKind::Boy, pair[onRight ? 1 : 0].skin, pair[onRight ? 1 : 0].hair, seed);
      }
    return pair;
  }
  return {person(FigureKind::Girl, seed % 4, seed % 5, seed)};
}

std::vector<Member> derivedCastOfTable(const packs::RigTable& t) {
  const int seed = nameSeed(t.themeId);
  std::vector<Member> cast;
  for (std::size_t i = 0; i < t.cast.size(); ++i) {
    FigureKind kind = FigureKind::Girl;
    switch (t.cast[i]) {
      case packs::Figure::Girl:
      case packs::Figure::Mother: kind = FigureKind::Girl; break;
      case packs::Figure::Boy: kind = FigureKind::Boy; break;
      case packs::Figure::Child: kind = FigureKind::KidGirl; break;
    }
    // Two figures of one scene take different skin and hair.
    const int place = int(i);
    // With seed 10 the first figure gets skin 2 and hair 0, the second skin 5 and hair 4.
    cast.push_back(person(kind, seed % 4 + 3 * place, seed % 5 + 4 * place, seed + place));
  }
  return cast;
}

}  // namespace

// Unsigned arithmetic wraps harmlessly on long names, and the cast gives the same result whether
// char is signed or not. The result is 0 to 996, and 0 for an empty name; "ab" gives 3105 % 997 =
// 114. Changing the formula reshuffles every derived cast.
int nameSeed(std::string_view name) {
  unsigned h = 0;
  for (char ch : name) h = h * 31 + static_cast<unsigned char>(ch);
  return int(h % 997);
}

int animalNamedBy(const theme::ThemeRow& row) {
  int named = -1;
  for (std::size_t i = 0; i < kAnimals.size(); ++i)
    if (holds(row.movieFile, kAnimals[i].word) || holds(row.prefix, kAnimals[i].word)) named = int(i);
  return named;
}

bool isHis(std::string_view word) { return art::itemKindFor(word).wearer == art::Wearer::Boy; }

bool manOnTheLeft(const theme::ThemeRow& row) {
  for (const auto& button : row.leftColumn)
    for (const auto& c : row.categories)
      if (c.button == button && isHis(c.word)) return true;
  return false;
}

std::vector<Member> castOfRow(const theme::ThemeRow& row) {
  const ThemeLook& look = lookOf(row.themeId.empty() ? row.movieFile : row.themeId);
  return look.cast.empty() ? derivedCastOfRow(row) : look.cast;
}

std::vector<Member> castOfTable(const packs::RigTable& table) {
  const ThemeLook& look = lookOf(table.themeId);
  return look.cast.empty() ? derivedCastOfTable(table) : look.cast;
}

std::vector<Member> castOfTheme(std::string_view id) {
  if (const theme::ThemeRow* row = theme::rowByThemeId(id)) return castOfRow(*row);
  if (const packs::RigTable* table = packs::riggingTableFor(id)) return castOfTable(*table);
  // Only rows without a theme id answer to their movie file; a catalogued row must be asked for by
  // its id.
  for (const auto& row : theme::allRows())
    if (row.themeId.empty() && row.movieFile == id) return castOfRow(row);
  return {};
}

// Passes on kind, skin and hair only; the member's cut is not carried over.
art::FigureParams figureOf(const Member& m) {
  art::FigureParams f;
  f.kind = m.kind;
  f.skin = m.skin >= 0 ? art::skinTone(m.skin) : 0;
  f.hair = m.hair >= 0 ? art::hairColour(m.hair) : 0;
  return f;
}

}  // namespace frk::artgen
