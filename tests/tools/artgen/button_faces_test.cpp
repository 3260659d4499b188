// A category button shows the kind of thing its list cycles: a button over wands shows a wand, one over
// skirts a skirt. Checked on the generated movies of every built-in row and every rigged pack theme: the
// face's art and every item its list cycles (bar blanks, and items another category draws) name the same
// kind.
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "packs/rigging_table.h"
#include "tests/tools/artgen/generated_movies.h"
#include "themes/theme_registry.h"

using namespace frk;
using movies_test::faceKindOf;
using movies_test::GeneratedMovie;
using movies_test::kindOf;

namespace {

std::string stemOf(const std::string& name) { return name.substr(0, name.find_last_not_of("0123456789") + 1); }

// Checks one button against the items of its list that the list itself draws.
void expectFaceMatchesItems(const GeneratedMovie& m, const std::string& button, const std::vector<std::string>& items,
                            const std::function<bool(const std::string&)>& drawnHere) {
  SCOPED_TRACE(button);
  const auto b = m.root->childByName(button);
  ASSERT_NE(b, nullptr);
  const auto face = faceKindOf(*b);
  int checked = 0;
  for (const auto& name : items) {
    if (!drawnHere(name)) continue;
    const auto item = m.zoomall->childByName(name);
    ASSERT_NE(item, nullptr) << name;
    const auto kind = kindOf(*item);
    if (!kind) continue;  // a blank
    ++checked;
    ASSERT_TRUE(face) << "a face without an item, over " << name;
    EXPECT_EQ(*kind, *face) << name;
  }
  if (checked == 0) {
    EXPECT_FALSE(face && face->ends_with("/blank")) << "a list of blanks only";
  }
}

}  // namespace

TEST(ButtonFaces, EveryRowsButtonsShowTheKindTheirListsCycle) {
  for (const auto& row : theme::allRows()) {
    if (row.family == theme::Family::None) continue;
    SCOPED_TRACE(row.movieFile);
    GeneratedMovie m(movies_test::moviePath(row));
    ASSERT_NE(m.zoomall, nullptr);
    // A name several lists share is drawn by the category its stem names, else by the first that lists it.
    std::map<std::string, std::string> drawnBy;
    for (const auto& c : row.categories)
      for (const auto& name : c.items) {
        auto [it, fresh] = drawnBy.emplace(name, c.word);
        if (!fresh && stemOf(name) == c.word && it->second != stemOf(name)) it->second = c.word;
      }
    for (const auto& c : row.categories)
      expectFaceMatchesItems(m, c.button, c.items, [&](const std::string& name) { return drawnBy[name] == c.word; });
  }
}

TEST(ButtonFaces, EveryRiggedPackThemesButtonsShowTheKindTheirListsCycle) {
  for (const auto& t : packs::riggingTables()) {
    SCOPED_TRACE(t.themeId);
    GeneratedMovie m(movies_test::moviePath(t));
    ASSERT_NE(m.zoomall, nullptr);
    std::map<std::string, const packs::RigList*> drawnBy;
    for (const auto* column : {&t.left, &t.right})
      for (const auto& b : *column)
        for (const auto& l : b.lists)
          for (const auto& name : l.items) drawnBy.emplace(name, &l);
    for (const auto* column : {&t.left, &t.right})
      for (const auto& b : *column) {
        const packs::RigList& first = b.lists.front();
        expectFaceMatchesItems(m, b.name, first.items,
                               [&](const std::string& name) { return drawnBy[name] == &first; });
      }
  }
}
