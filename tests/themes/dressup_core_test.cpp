/*
 * Checks the dress-up core and the built-in theme rows by cycling categories and comparing which
 * stage children are visible. The EveryRow tests derive their expectations from the row itself, so
 * a new row in allRows() is covered without further code; the later tests pin down particular rows
 * or build tiny ones by hand. Tests that drive a core follow the same order: build a stage, call
 * setUp so the core finds its items, and, where the look matters, call showStartLook before
 * cycling.
 */
#include <gtest/gtest.h>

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
      // A name shared by several lists gets a single child, which all of those lists then find by
      // name.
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

// Reads only each direct child's own visible flag. A blank that is switched on is therefore listed
// too, although it has no art.
std::set<std::string> shown(const Container& stage) {
  std::set<std::string> out;
  for (const auto& c : stage.children())
    if (c->visible()) out.insert(c->name());
  return out;
}
}  // namespace

class EveryRow : public ::testing::TestWithParam<const ThemeRow*> {};

// The expected look is built from the row alone: the first item of each category, leaving out
// those whose word is in startLookHides.
TEST_P(EveryRow, StartLookIsTheFirstItemOfEachCategoryMinusStartLookHides) {
  const ThemeRow& row = *GetParam();
  auto stage = stageFor(row);
  DressupCore core(row);
  core.setUp(*stage);
  core.showStartLook();
  std::set<std::string> want;
  for (const auto& c : row.categories)
    if (std::find(row.startLookHides.begin(), row.startLookHides.end(), c.word) == row.startLookHides.end())
      want.insert(c.items.front());
  EXPECT_EQ(shown(*stage), want);
  // A category hidden at the start also stands at index 0, so its first tap leads to its second
  // item.
  for (std::size_t c = 0; c < core.categoryCount(); ++c) EXPECT_EQ(core.index(c), 0u);
}

TEST_P(EveryRow, AFullCycleOfEachUncoupledCategoryReturnsToTheStart) {
  const ThemeRow& row = *GetParam();
  auto stage = stageFor(row);
  DressupCore core(row);
  core.setUp(*stage);
  core.showStartLook();
  // A copy of the names, not a view of the stage, so later taps cannot change it.
  const auto start = shown(*stage);
  // One core serves all the categories in turn. That works because each finished cycle must bring
  // back the start look, which is then the starting point for the next category.
  for (std::size_t c = 0; c < row.categories.size(); ++c) {
    // A coupled category moves others too; one hidden at the start shows its first item once it wraps.
    const auto& hides = row.startLookHides;
    if (!row.categories[c].coupling.empty() ||
        std::find(hides.begin(), hides.end(), row.categories[c].word) != hides.end())
      continue;
    const auto& items = row.categories[c].items;
    // Item 0 is already showing, so counting starts at 1 and the last tap wraps: with three items,
    // taps 1, 2 and 3 expect entries 1, 2 and 0.
    for (std::size_t tap = 1; tap <= items.size(); ++tap) {
      core.cycle(c);
      // Of this category's entries only the current one is shown; on a blank entry no art of the
      // category is left on the figure.
      const std::string& now = items[tap % items.size()];
      for (const auto& name : items)
        EXPECT_EQ(stage->childByName(name)->visible(), name == now) << row.prefix << " tap " << tap << " " << name;
    }
    // The loop above looks only at this category's items; comparing the whole stage also catches a
    // change to another category.
    EXPECT_EQ(shown(*stage), start) << row.prefix << " after cycling " << row.categories[c].word;
  }
}

// Rows refer to categories by word and to buttons by name, so a misspelt reference would still
// compile. The button check runs one way: a category button that is in neither column passes.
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

// The tests run long after this lambda returns, so the pointers rely on allRows() giving rows that
// stay in place. Test names must be unique within a suite, and the suffix separates a legacy row
// from another row with the same prefix.
INSTANTIATE_TEST_SUITE_P(BuiltInRows, EveryRow, ::testing::ValuesIn([] {
                           std::vector<const ThemeRow*> rows;
                           for (const auto& r : allRows()) rows.push_back(&r);
                           return rows;
                         }()),
                         [](const auto& info) { return info.param->prefix + (info.param->legacy ? "_legacy" : ""); });

TEST(Rows, RegistryKeysAndCatalogueEntries) {
  struct Case {
    const char* themeId;
    const char* prefix;
    int index;
    std::size_t categories, left, right;
  };
  // In each case the two columns add up to the category count, and an odd count puts the extra
  // button on the left: 11 is 6 + 5.
  for (const Case& k : {Case{"nimbravarockstar", "darockstar", 14, 10, 5, 5}, Case{"animemermaid", "damermaid", 13, 9, 5, 4},
                        Case{"dressupanimecollege", "dacollege", 12, 9, 5, 4}, Case{"dressupanimekimono", "dakimono", 10, 8, 4, 4},
                        Case{"dressupanimalsbear", "danbear", 50, 8, 4, 4}, Case{"dressupbffbirthdayparty", "dfbirthday", 0, 11, 6, 5},
                        Case{"dressupbffpunk", "dfpunk", 4, 12, 6, 6}}) {
    const ThemeRow* r = rowByThemeId(k.themeId);
    // Fatal, because the lines below dereference r.
    ASSERT_NE(r, nullptr) << k.themeId;
    // Compares addresses: both lookups must reach the same row object, not two equal ones.
    EXPECT_EQ(r, rowByPrefix(k.prefix));
    EXPECT_EQ(r->catalogueIndex, k.index);
    EXPECT_EQ(r->categories.size(), k.categories);
    EXPECT_EQ(r->leftColumn.size(), k.left);
    EXPECT_EQ(r->rightColumn.size(), k.right);
  }
  EXPECT_EQ(allRows().size(), 16u);
  EXPECT_TRUE(legacyMermaidRow().legacy);
  EXPECT_EQ(legacyMermaidRow().prefix, "damermaid");
  EXPECT_EQ(rowByPrefix("damermaid")->themeId, "animemermaid");
  EXPECT_EQ(rowByPrefix("dfbirthday")->saveButton, "btnsave2");
  EXPECT_DOUBLE_EQ(rowByPrefix("dffairy")->fitFactor, 1.01);
}

TEST(Coupling, CollegeDressReplacesTopAndBottomAndTheHalvesComeBackAsTheyWere) {
  const ThemeRow& row = *rowByPrefix("dacollege");
  const std::size_t top = row.categoryIndex("top"), bottom = row.categoryIndex("bottom"), dress = row.categoryIndex("dress");
  struct Case {
    std::vector<std::size_t> taps;
    std::set<std::string> worn;  // of top, bottom and dress
  };
  // Each category keeps its index while hidden. After dress, top, dress, bottom the top has moved
  // to top2, the dress has gone to dress2 and on to dress1, and the last tap moves the bottom to
  // bottom2 and brings top2 back with it. The first dress tap gives dress2, since dress1 counts as
  // current even though it was not shown.
  const std::vector<Case> cases = {
      {{}, {"top1", "bottom1"}},
      {{dress}, {"dress2"}},
      {{dress, dress}, {"dress1"}},
      {{dress, dress, dress}, {"dress2"}},
      {{dress, top}, {"top2", "bottom1"}},
      {{dress, bottom}, {"top1", "bottom2"}},
      {{dress, top, dress}, {"dress1"}},
      {{dress, top, dress, bottom}, {"top2", "bottom2"}},
      {{top}, {"top2", "bottom1"}},
  };
  for (const auto& k : cases) {
    // A fresh stage and core for each case, so that the taps count from the start look.
    auto stage = stageFor(row);
    DressupCore core(row);
    core.setUp(*stage);
    core.showStartLook();
    for (auto t : k.taps) core.cycle(t);
    std::set<std::string> worn;
    for (const auto& n : shown(*stage))
      if (n.rfind("top", 0) == 0 || n.rfind("bottom", 0) == 0 || n.rfind("dress", 0) == 0) worn.insert(n);
    EXPECT_EQ(worn, k.worn) << "after " << k.taps.size() << " taps";
  }
}

// Both categories reach the same blankthing child, so this checks that moving object off it does
// not disturb jacket. The jacket keeps its place on the blank at index 5, and its next tap wraps
// to jacket1.
TEST(Blanks, OneBlankChildServesFiveListsOfTheSquirrel) {
  const ThemeRow& row = *rowByPrefix("dansquirrel");
  auto stage = stageFor(row);
  DressupCore core(row);
  core.setUp(*stage);
  core.showStartLook();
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

TEST(MissingItems, AnEmptySlotKeepsTheCycleLength) {
  ThemeRow row;
  row.prefix = "tiny";
  // The list runs from hat1 to hat3 while the stage below has no hat2, so index 1 has no child
  // behind it.
  row.categories = {plain("hat", 3)};
  auto stage = Clip::create();
  for (const char* n : {"hat1", "hat3"}) {
    auto c = Clip::create();
    c->setName(n);
    stage->addChild(c);
  }
  DressupCore core(row);
  std::vector<std::string> lines;
  // The sink writes into the local lines, so the previous one must be restored before this test
  // ends. The checks in between are EXPECTs, which carry on after a failure and still reach the
  // restore.
  const TraceSink previous = setTraceSink([&](std::string_view l) { lines.emplace_back(l); });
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
  setTraceSink(previous);
  EXPECT_EQ(lines, missing);  // told once, at set-up, not at every visit to the slot

  // An empty list has no next entry, and wrapping by its size would mean dividing by zero, so the
  // index has to stay at 0.
  ThemeRow empty;
  empty.categories = {Category{"none", "btnnone", {}, {}}};
  DressupCore nothing(empty);
  nothing.setUp(*stage);
  nothing.cycle(0);  // an empty list: the cycle step does nothing
  EXPECT_EQ(nothing.index(0), 0u);
}
