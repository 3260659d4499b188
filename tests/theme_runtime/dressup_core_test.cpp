#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "platform/display/clip.h"
#include "platform/display/shape.h"
#include "platform/loop/trace.h"
#include "theme_runtime/dressup_core.h"
#include "themes/theme_registry.h"

using namespace frk;
using namespace frk::theme;

namespace {
// A dress-up stage with one small child per distinct item name of the row; blanks get no art.
ClipPtr stageFor(const ThemeRow& row) {
  auto stage = Clip::create();
  std::set<std::string> made;
  for (const auto& c : row.categories)
    for (const auto& name : c.items) {
      if (!made.insert(name).second) continue;
      auto item = Clip::create();
      item->setName(name);
      if (std::find(row.blanks.begin(), row.blanks.end(), name) == row.blanks.end()) {
        auto art = Shape::create();
        art->fill(0xFF336699).rect(0, 0, 10, 10);
        item->addChild(art);
      }
      stage->addChild(item);
    }
  return stage;
}

// A row's stage with the core set up on it and showing the start look.
struct Dressed {
  explicit Dressed(const ThemeRow& row) : stage(stageFor(row)), core(row, trace) {
    core.setUp(*stage);
    core.showStartLook();
  }
  void tap(const std::string& word, int times = 1) {
    for (int i = 0; i < times; ++i) core.cycle(std::size_t(core.row().categoryIndex(word)));
  }
  Trace trace;
  ClipPtr stage;
  DressupCore core;
};

std::set<std::string> shown(const Container& stage) {
  std::set<std::string> out;
  for (const auto& c : stage.children())
    if (c->visible()) out.insert(c->name());
  return out;
}
}  // namespace

class EveryRow : public ::testing::TestWithParam<const ThemeRow*> {};

TEST_P(EveryRow, StartLookIsTheFirstItemOfEachCategoryMinusStartLookHides) {
  const ThemeRow& row = *GetParam();
  Dressed d(row);
  const ClipPtr& stage = d.stage;
  DressupCore& core = d.core;
  std::set<std::string> want;
  for (const auto& c : row.categories)
    if (std::find(row.startLookHides.begin(), row.startLookHides.end(), c.word) == row.startLookHides.end())
      want.insert(c.items.front());
  EXPECT_EQ(shown(*stage), want);
  for (std::size_t c = 0; c < core.categoryCount(); ++c) EXPECT_EQ(core.index(c), 0u);
}

TEST_P(EveryRow, AFullCycleOfEachUncoupledCategoryReturnsToTheStart) {
  const ThemeRow& row = *GetParam();
  Dressed d(row);
  const ClipPtr& stage = d.stage;
  DressupCore& core = d.core;
  const auto start = shown(*stage);
  for (std::size_t c = 0; c < row.categories.size(); ++c) {
    // A coupled category moves others too; one hidden at the start shows its first item once it wraps.
    const auto& hides = row.startLookHides;
    if (!row.categories[c].coupling.empty() ||
        std::find(hides.begin(), hides.end(), row.categories[c].word) != hides.end())
      continue;
    const auto& items = row.categories[c].items;
    for (std::size_t tap = 1; tap <= items.size(); ++tap) {
      core.cycle(c);
      // Of this category's entries only the current one is shown; on a blank entry no art of the
      // category is left on the figure.
      const std::string& now = items[tap % items.size()];
      for (const auto& name : items)
        EXPECT_EQ(stage->childByName(name)->visible(), name == now) << row.prefix << " tap " << tap << " " << name;
    }
    EXPECT_EQ(shown(*stage), start) << row.prefix << " after cycling " << row.categories[c].word;
  }
}

TEST_P(EveryRow, NamesOnlyItsOwnCategoriesAndButtons) {
  const ThemeRow& row = *GetParam();
  for (const auto& c : row.categories)
    for (const auto& step : c.coupling) EXPECT_GE(row.categoryIndex(step.category), 0) << row.prefix << " " << c.word;
  for (const auto& word : row.startLookHides) EXPECT_GE(row.categoryIndex(word), 0) << row.prefix << " " << word;
  std::set<std::string> buttons;
  for (const auto& c : row.categories) buttons.insert(c.button);
  for (const auto* column : {&row.leftColumn, &row.rightColumn})
    for (const auto& b : *column) EXPECT_TRUE(buttons.count(b)) << row.prefix << " " << b;
}

INSTANTIATE_TEST_SUITE_P(BuiltInRows, EveryRow, ::testing::ValuesIn([] {
                           std::vector<const ThemeRow*> rows;
                           for (const auto& r : allRows()) rows.push_back(&r);
                           return rows;
                         }()),
                         [](const auto& info) { return info.param->prefix + (info.param->legacy ? "_legacy" : ""); });

namespace {
// Taps by category word, each a number of times in a row.
using Taps = std::vector<std::pair<std::string, int>>;

// A row's stage after its start look and a run of taps.
struct Played {
  explicit Played(const ThemeRow& r) : row(r), stage(stageFor(r)), core(r, trace) {
    core.setUp(*stage);
    core.showStartLook();
  }
  void tap(const Taps& taps) {
    for (const auto& [word, n] : taps)
      for (int i = 0; i < n; ++i) core.cycle(std::size_t(row.categoryIndex(word)));
  }
  bool visible(const std::string& name) const { return stage->childByName(name)->visible(); }
  // What the row's coupled categories show: those with coupling steps and those the steps act on.
  std::set<std::string> worn() const {
    std::set<std::string> coupled, out;
    for (const auto& c : row.categories)
      for (const auto& step : c.coupling) coupled.insert({c.word, step.category});
    for (const auto& word : coupled)
      for (const auto& name : row.categories[std::size_t(row.categoryIndex(word))].items)
        if (visible(name)) out.insert(name);
    return out;
  }
  const ThemeRow& row;
  Trace trace;
  ClipPtr stage;
  DressupCore core;
};
}  // namespace

TEST(Coupling, OutfitsReplaceEachOtherAndWhatComesBackIsAsItWas) {
  struct Case {
    const char* prefix;
    Taps taps;
    std::set<std::string> worn;  // of the coupled categories
  };
  const std::vector<Case> cases = {
      // A dress replaces the top and the bottom; a top or a bottom brings the other half back as it was.
      {"dacollege", {}, {"top1", "bottom1"}},
      {"dacollege", {{"dress", 1}}, {"dress2"}},
      {"dacollege", {{"dress", 2}}, {"dress1"}},
      {"dacollege", {{"dress", 3}}, {"dress2"}},
      {"dacollege", {{"dress", 1}, {"top", 1}}, {"top2", "bottom1"}},
      {"dacollege", {{"dress", 1}, {"bottom", 1}}, {"top1", "bottom2"}},
      {"dacollege", {{"dress", 1}, {"top", 1}, {"dress", 1}}, {"dress1"}},
      {"dacollege", {{"dress", 1}, {"top", 1}, {"dress", 1}, {"bottom", 1}}, {"top2", "bottom2"}},
      {"dacollege", {{"top", 1}}, {"top2", "bottom1"}},
      // The same over a dress list without a third dress.
      {"dg3senorita", {}, {"top1", "bottom1"}},
      {"dg3senorita", {{"dress", 1}}, {"dress2"}},
      {"dg3senorita", {{"dress", 2}}, {"dress4"}},
      {"dg3senorita", {{"dress", 3}}, {"dress1"}},
      {"dg3senorita", {{"dress", 4}}, {"dress2"}},
      {"dg3senorita", {{"dress", 1}, {"top", 1}}, {"top2", "bottom1"}},
      {"dg3senorita", {{"dress", 1}, {"bottom", 1}}, {"top1", "bottom2"}},
      {"dg3senorita", {{"top", 1}, {"bottom", 1}}, {"top2", "bottom2"}},
      // A bikini always, under a top with a bottom or under a sarong, from a start in the bikini alone.
      {"dg2beach", {}, {"bikini1"}},
      {"dg2beach", {{"top", 1}}, {"bikini1", "top2", "bottom1"}},
      {"dg2beach", {{"bottom", 1}}, {"bikini1", "top1", "bottom2"}},
      {"dg2beach", {{"sarong", 1}}, {"bikini1", "sarong2"}},
      {"dg2beach", {{"sarong", 9}}, {"bikini1", "sarong1"}},
      {"dg2beach", {{"top", 6}}, {"bikini1", "top1", "bottom1"}},
      {"dg2beach", {{"bottom", 4}}, {"bikini1", "top1", "bottom1"}},
      {"dg2beach", {{"bikini", 1}}, {"bikini2"}},
      {"dg2beach", {{"bikini", 10}}, {"bikini1"}},
      {"dg2beach", {{"sarong", 1}, {"bikini", 1}}, {"bikini2", "sarong2"}},
      {"dg2beach", {{"top", 1}, {"bikini", 1}}, {"bikini2"}},
      {"dg2beach", {{"sarong", 1}, {"top", 1}}, {"bikini1", "top2", "bottom1"}},
      {"dg2beach", {{"sarong", 1}, {"bottom", 1}, {"sarong", 1}}, {"bikini1", "sarong3"}},
  };
  for (const auto& k : cases) {
    Played p(*rowByPrefix(k.prefix));
    p.tap(k.taps);
    std::string taps;
    for (const auto& [word, n] : k.taps) taps += " " + word + " x" + std::to_string(n);
    EXPECT_EQ(p.worn(), k.worn) << k.prefix << " after" << taps;
  }
}

TEST(Coupling, NoRunOfTapsMixesOutfits) {
  // Each check holds after every tap of a long pseudo-random run over the coupled buttons.
  auto shownOf = [](const Played& p, const std::string& word) {
    int n = 0;
    for (const auto& name : p.row.categories[std::size_t(p.row.categoryIndex(word))].items) n += p.visible(name);
    return n;
  };
  struct Case {
    const char* prefix;
    std::vector<std::string> buttons;
    std::function<bool(const Played&)> holds;
  };
  const auto dressOrHalves = [&](const Played& p) {
    const int dress = shownOf(p, "dress"), top = shownOf(p, "top"), bottom = shownOf(p, "bottom");
    return (dress == 1 && top == 0 && bottom == 0) || (dress == 0 && top == 1 && bottom == 1);
  };
  const std::vector<Case> cases = {
      {"dacollege", {"top", "bottom", "dress"}, dressOrHalves},
      {"dg3senorita", {"top", "bottom", "dress"}, dressOrHalves},
      {"dg2beach",
       {"top", "bottom", "bikini", "sarong"},
       [&](const Played& p) {
         const int top = shownOf(p, "top"), bottom = shownOf(p, "bottom"), sarong = shownOf(p, "sarong");
         return shownOf(p, "bikini") == 1 && top == bottom && top + sarong <= 1;
       }},
  };
  for (const auto& k : cases) {
    Played p(*rowByPrefix(k.prefix));
    ASSERT_TRUE(k.holds(p)) << k.prefix << " at the start";
    unsigned seed = 7;
    for (int t = 1; t <= 400; ++t) {
      seed = seed * 1103515245u + 12345u;
      const std::string& word = k.buttons[(seed >> 16) % k.buttons.size()];
      p.tap({{word, 1}});
      ASSERT_TRUE(k.holds(p)) << k.prefix << " after tap " << t << " on " << word;
    }
  }
}

TEST(Blanks, SharedBlankChildrenOfTheCoupleMovies) {
  struct Case {
    const char* prefix;
    Taps taps;
    std::vector<std::string> shownNames, hiddenNames;
    const char* category;  // and the entry it stands on
    const char* current;
  };
  const std::vector<Case> cases = {
      // The hats start at 2; the blank necklace5 closes the hats, both glasses and the necklaces.
      {"dcshopping", {}, {"hat2", "necklace1"}, {"hat1", "necklace5"}, "hat", "hat2"},
      {"dcshopping", {{"hat", 1}}, {"hat1"}, {"hat2"}, "hat", "hat1"},
      {"dcshopping", {{"hat", 2}}, {"hat3"}, {"hat1"}, "hat", "hat3"},
      {"dcshopping", {{"hat", 5}}, {}, {"hat1", "hat2", "hat3", "hat4", "hat5"}, "hat", "necklace5"},
      {"dcshopping", {{"hat", 6}}, {"hat2"}, {"necklace5"}, "hat", "hat2"},
      // Stepping the glasses off the shared child hides it under the necklace that stands on it.
      {"dcshopping", {{"necklace", 4}, {"glasses", 6}}, {"glasses1"}, {"necklace5"}, "necklace", "necklace5"},
      {"dcshopping", {{"necklace", 4}, {"glasses", 6}, {"necklace", 1}}, {"necklace1"}, {}, "necklace", "necklace1"},
      {"dcshopping",
       {{"boyglasses", 5}, {"glasses", 5}, {"boyglasses", 1}},
       {"boyglasses1"},
       {"necklace5"},
       "glasses",
       "necklace5"},
      // One `blc` closes six lists of the beach.
      {"dcbeach", {}, {"sarong1", "bikini1", "boytop1"}, {"blc"}, "boytop", "boytop1"},
      {"dcbeach", {{"boytop", 13}}, {"blc"}, {"boytop1", "boytop13"}, "boytop", "blc"},
      {"dcbeach", {{"boytop", 14}}, {"boytop1"}, {"blc"}, "boytop", "boytop1"},
      {"dcbeach", {{"boyglasses", 5}, {"sarong", 7}}, {"sarong1"}, {"blc"}, "boyglasses", "blc"},
      {"dcbeach",
       {{"boyglasses", 5}, {"sarong", 7}, {"boyglasses", 1}},
       {"boyglasses1"},
       {},
       "boyglasses",
       "boyglasses1"},
      // The sarong and the bikini cycle each by itself.
      {"dcbeach", {{"sarong", 2}, {"bikini", 3}}, {"sarong3", "bikini4"}, {"sarong1", "bikini1"}, "sarong", "sarong3"},
      {"dcprinceandprincess",
       {{"tiara", 7}, {"necklace", 7}, {"necklace", 1}},
       {"necklace1"},
       {"blc", "tiara7"},
       "tiara",
       "blc"},
  };
  for (const auto& k : cases) {
    Played p(*rowByPrefix(k.prefix));
    p.tap(k.taps);
    std::string taps;
    for (const auto& [word, n] : k.taps) taps += " " + word + " x" + std::to_string(n);
    SCOPED_TRACE(std::string(k.prefix) + " after" + taps);
    for (const auto& name : k.shownNames) EXPECT_TRUE(p.visible(name)) << name;
    for (const auto& name : k.hiddenNames) EXPECT_FALSE(p.visible(name)) << name;
    EXPECT_EQ(p.core.current(std::size_t(p.row.categoryIndex(k.category)))->name(), k.current);
  }
}

TEST(Blanks, OneBlankChildServesFiveListsOfTheSquirrel) {
  const ThemeRow& row = *rowByPrefix("dansquirrel");
  Dressed d(row);
  const ClipPtr& stage = d.stage;
  DressupCore& core = d.core;
  const std::size_t jacket = row.categoryIndex("jacket"), object = row.categoryIndex("object");
  for (int i = 0; i < 5; ++i) core.cycle(jacket);  // onto the blank: no jacket
  EXPECT_EQ(core.current(jacket)->name(), "blankthing");
  for (int i = 0; i < 6; ++i) core.cycle(object);  // onto the blank and on to object1
  EXPECT_EQ(core.current(object)->name(), "object1");
  for (int i = 1; i <= 5; ++i) EXPECT_FALSE(stage->childByName("jacket" + std::to_string(i))->visible());
  EXPECT_TRUE(stage->childByName("object1")->visible());
  core.cycle(jacket);
  EXPECT_TRUE(stage->childByName("jacket1")->visible());
}

// Taps from the start look, and what the stage then shows of the named categories' lists (the shared
// blank child included: shown while the category that moved last onto it stands there).
TEST(Cycling, ListsThatStartLateAndBlanksThatSeveralListsShare) {
  struct Case {
    const char* prefix;
    std::vector<std::string> taps;   // category words
    std::vector<std::string> words;  // the categories to look at
    std::set<std::string> worn;
  };
  auto times = [](std::vector<std::string> taps, const std::string& word, int n) {
    for (int i = 0; i < n; ++i) taps.push_back(word);
    return taps;
  };
  const std::vector<std::string> shoes{"shoes", "boyshoes"};
  const auto bothGlassesOff = times(times({}, "boyglasses", 3), "glasses", 4);
  const auto catPurseAndGlassesOff = times(times({}, "purse", 5), "glasses", 6);
  const auto halloweenAllOff = times(times(times({}, "hat", 5), "object", 5), "mask", 5);
  const auto arabianMaskAndObjectOff = times(times({}, "mask", 5), "object", 6);
  const std::vector<Case> cases = {
      // The date's shoes lists begin at item 2; both figures' lists cycle on their own.
      {"dkdate", {}, shoes, {"shoes2", "boyshoes2"}},
      {"dkdate", {"shoes"}, shoes, {"shoes3", "boyshoes2"}},
      {"dkdate", times({}, "shoes", 3), shoes, {"shoes2", "boyshoes2"}},
      {"dkdate", times({}, "boyshoes", 3), shoes, {"shoes2", "boyshoes5"}},
      {"dkdate", times({}, "boyshoes", 4), shoes, {"shoes2", "boyshoes2"}},
      {"dkdate",
       times(times({}, "bracelet", 4), "boybracelet", 2),
       {"bracelet", "boybracelet"},
       {"blc", "boybracelet3"}},
      {"dkdate", times(times({}, "bracelet", 4), "boybracelet", 3), {"bracelet", "boybracelet"}, {"blc"}},
      // One blank across both figures of the beach couple.
      {"dkbeach", bothGlassesOff, {"glasses", "boyglasses"}, {"blc"}},
      {"dkbeach", times(bothGlassesOff, "glasses", 1), {"glasses", "boyglasses"}, {"glasses1"}},
      {"dkbeach",
       times(times(bothGlassesOff, "glasses", 1), "boyglasses", 1),
       {"glasses", "boyglasses"},
       {"glasses1", "boyglasses1"}},
      // The cat's blank child is called "object".
      {"dpcat", catPurseAndGlassesOff, {"purse", "glasses"}, {"object"}},
      {"dpcat", times(catPurseAndGlassesOff, "purse", 1), {"purse", "glasses"}, {"purse1"}},
      {"dpcat",
       times(times(catPurseAndGlassesOff, "purse", 1), "glasses", 1),
       {"purse", "glasses"},
       {"purse1", "glasses1"}},
      {"dpcat", times({}, "top", 10), {"top"}, {"top1"}},
      {"dpdog", times({}, "necklace", 4), {"necklace"}, {"blk"}},
      {"dpdog", times({}, "necklace", 5), {"necklace"}, {"necklace1"}},
      {"dpcow", times({}, "hat", 8), {"hat"}, {"blank"}},
      {"dppanda", times({}, "top", 7), {"top"}, {"top1"}},
      // Short lists of the kids.
      {"dkidetective", {"object"}, {"object"}, {"blc"}},
      {"dkidetective", times({}, "object", 2), {"object"}, {"object1"}},
      {"dkiartist", {"glasses"}, {"glasses"}, {"glasses2"}},
      {"dkiartist", times({}, "glasses", 2), {"glasses"}, {"blc"}},
      {"dkiartist", times({}, "glasses", 3), {"glasses"}, {"glasses1"}},
      {"dkiartist", times(times(times({}, "hair", 5), "hat", 3), "hat", 1), {"hair", "hat"}, {"hat1"}},
      {"dkiballerina", times({}, "earrings", 4), {"earrings"}, {"blc"}},
      {"dkiballerina", times({}, "dress", 6), {"dress"}, {"dress1"}},
      {"dkigirlplaying", times({}, "object", 3), {"object"}, {"blc"}},
      {"dkihalloween", halloweenAllOff, {"hat", "object", "mask"}, {"blc"}},
      {"dkihalloween", times(halloweenAllOff, "mask", 1), {"hat", "object", "mask"}, {"mask1"}},
      {"dkihalloween",
       times(times(times(halloweenAllOff, "mask", 1), "hat", 1), "object", 1),
       {"hat", "object", "mask"},
       {"mask1", "hat1", "object1"}},
      // Princesses: a mask off and on, and the longest lists.
      {"dparabian", times({}, "mask", 5), {"mask"}, {"blc"}},
      {"dparabian", times({}, "mask", 6), {"mask"}, {"mask1"}},
      {"dparabian", times(arabianMaskAndObjectOff, "mask", 1), {"mask", "object"}, {"mask1"}},
      {"dparabian",
       times(times(arabianMaskAndObjectOff, "mask", 1), "object", 1),
       {"mask", "object"},
       {"mask1", "object1"}},
      {"dprwarriors", times(times({}, "dress", 10), "shoes", 7), {"dress", "shoes"}, {"dress1", "shoes1"}},
      {"dprredindians", times(times({}, "dress", 10), "shoes", 7), {"dress", "shoes"}, {"dress11", "shoes8"}},
      {"dprfairytale", times({}, "hair", 8), {"hair"}, {"hair1"}},
  };
  for (const auto& k : cases) {
    const ThemeRow& row = *rowByPrefix(k.prefix);
    Dressed d(row);
    for (const auto& word : k.taps) {
      ASSERT_GE(row.categoryIndex(word), 0) << k.prefix << " " << word;
      d.tap(word);
    }
    std::set<std::string> listed, worn;
    for (const auto& word : k.words) {
      const auto& items = row.categories.at(std::size_t(row.categoryIndex(word))).items;
      listed.insert(items.begin(), items.end());
    }
    for (const auto& name : shown(*d.stage))
      if (listed.count(name)) worn.insert(name);
    EXPECT_EQ(worn, k.worn) << k.prefix << " after " << k.taps.size() << " taps";
  }
}

// Whether a category is off is told by its own index, whatever another list did to the shared blank.
TEST(Blanks, ACategoryOnTheSharedBlankStaysOffWhenAnotherLeavesIt) {
  const ThemeRow& row = *rowByPrefix("dkbeach");
  Dressed d(row);
  const auto& core = d.core;
  const std::size_t boyGlasses = std::size_t(row.categoryIndex("boyglasses")),
                    glasses = std::size_t(row.categoryIndex("glasses"));
  d.tap("boyglasses", 3);
  d.tap("glasses", 5);  // onto the blank and off it again
  EXPECT_EQ(core.index(boyGlasses), 3u);
  EXPECT_EQ(core.current(boyGlasses)->name(), "blc");
  EXPECT_FALSE(core.current(boyGlasses)->visible());  // hidden by the other list: still nothing to see
  EXPECT_EQ(core.index(glasses), 0u);
}

// The date's lists name no "shoes1": a child of that name in the art is none of the runtime's business.
TEST(Cycling, AStageChildNoListNamesKeepsWhatTheArtGivesIt) {
  const ThemeRow& row = *rowByPrefix("dkdate");
  auto stage = stageFor(row);
  for (const char* name : {"shoes1", "boyshoes1"}) {
    auto extra = Clip::create();
    extra->setName(name);
    stage->addChild(extra);
  }
  stage->childByName("boyshoes1")->setVisible(false);
  Trace trace;
  DressupCore core(row, trace);
  core.setUp(*stage);
  core.showStartLook();
  for (const char* word : {"shoes", "shoes", "shoes", "boyshoes", "boyshoes"})
    core.cycle(std::size_t(row.categoryIndex(word)));
  EXPECT_TRUE(stage->childByName("shoes1")->visible());
  EXPECT_FALSE(stage->childByName("boyshoes1")->visible());
}

TEST(MissingItems, AnEmptySlotKeepsTheCycleLength) {
  ThemeRow row;
  row.prefix = "tiny";
  row.categories = {plain("hat", 3)};
  auto stage = Clip::create();
  for (const char* n : {"hat1", "hat3"}) {
    auto c = Clip::create();
    c->setName(n);
    stage->addChild(c);
  }
  Trace trace;
  DressupCore core(row, trace);
  std::vector<std::string> lines;
  const TraceSink previous = trace.setSink([&](std::string_view l) { lines.emplace_back(l); });
  core.setUp(*stage);
  const std::vector<std::string> missing{"tiny: no item \"hat2\" on the dress-up stage; its slot stays empty"};
  EXPECT_EQ(lines, missing);
  core.showStartLook();
  core.cycle(0);  // onto the missing hat2: nothing shows, nothing breaks
  EXPECT_EQ(core.current(0), nullptr);
  EXPECT_EQ(core.index(0), 1u);
  core.cycle(0);
  EXPECT_EQ(core.current(0)->name(), "hat3");
  core.cycle(0);
  EXPECT_EQ(core.index(0), 0u);
  trace.setSink(previous);
  EXPECT_EQ(lines, missing);  // told once, at set-up, not at every visit to the slot

  ThemeRow empty;
  empty.categories = {Category{"none", "btnnone", {}, {}}};
  DressupCore nothing(empty, trace);
  nothing.setUp(*stage);
  nothing.cycle(0);  // an empty list: the cycle step does nothing
  EXPECT_EQ(nothing.index(0), 0u);
}
