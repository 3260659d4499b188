// The generated theme movies against their rows: every name the runtime and the shell look up is there,
// spelt as the row spells it, and the art is laid out the way the runtime expects to find it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/movie/logic_registry.h"
#include "platform/movie/movie.h"
#include "platform/movie/movie_file.h"
#include "tests/tools/artgen/generated_movies.h"
#include "theme_runtime/dressup_document.h"
#include "theme_runtime/legacy_timeline.h"
#include "themes/theme_registry.h"

using namespace frk;
using frk::theme::ThemeRow;

namespace {

constexpr double kW = 1080, kH = 1920;

std::size_t childrenNamed(const Container& c, const std::string& name) {
  std::size_t n = 0;
  for (const auto& child : c.children()) n += child->name() == name;
  return n;
}

bool isBlank(const ThemeRow& row, const std::string& name) {
  for (const auto& b : row.blanks)
    if (b == name) return true;
  return false;
}

// One movie loaded as art alone (no logic bound), for one row.
struct LoadedMovie : movies_test::GeneratedMovie {
  explicit LoadedMovie(const ThemeRow& r) : GeneratedMovie(movies_test::moviePath(r)), row(r) {}
  const ThemeRow& row;
};

class ThemeMovie : public ::testing::TestWithParam<std::size_t> {
 protected:
  void SetUp() override {
    m_ = std::make_unique<LoadedMovie>(row());
    ASSERT_NE(m_->movie, nullptr);
    ASSERT_NE(m_->zoomall, nullptr) << "no dress-up stage";
  }
  const ThemeRow& row() const { return theme::allRows().at(GetParam()); }
  Clip& root() const { return *m_->root; }
  Container& zoomall() const { return *m_->zoomall; }

  std::unique_ptr<LoadedMovie> m_;
};

TEST_P(ThemeMovie, BindsItsLogicUnderTheRowsPrefix) {
  EXPECT_EQ(m_->movie->className(),
            row().legacy ? theme::LegacyTimeline::kClassName : theme::DressupDocumentClass::kClassName);
  EXPECT_EQ(m_->movie->key(), row().prefix);
}

TEST_P(ThemeMovie, StageHoldsEveryItemOnceAndBlanksWithoutArt) {
  for (const auto& c : row().categories) {
    for (const auto& name : c.items) {
      SCOPED_TRACE(c.word + ": " + name);
      ASSERT_EQ(childrenNamed(zoomall(), name), 1u);
      const auto bounds = zoomall().childByName(name)->boundsIn(&zoomall());
      EXPECT_EQ(bounds.has_value(), !isBlank(row(), name));
    }
  }
  // Nothing sticks out of the backdrop, so the runtime's fit to the screen width is exact.
  EXPECT_EQ(zoomall().getBounds(&zoomall()), (Rect{0, 0, kW, kH}));
}

TEST_P(ThemeMovie, HasEveryCategoryButton) {
  for (const auto& c : row().categories) {
    SCOPED_TRACE(c.button);
    const auto b = root().childByName(c.button);
    ASSERT_NE(b, nullptr);
    const Rect r = b->getBounds(&root());
    EXPECT_GT(r.w, 0);
    // The runtime squares laid-out buttons, so their art need not be square; the legacy movie is never
    // laid out and keeps what the art gives.
    if (!row().legacy) {
      EXPECT_GT(std::abs(r.w - r.h), 5);
    }
  }
}

TEST_P(ThemeMovie, HasTheControlsTheRuntimeAndTheShellLookFor) {
  if (row().legacy) {
    for (const char* name : {"btnhide", "btnshow", "savingView", "savingLabel"})
      EXPECT_EQ(root().childByName(name), nullptr) << name;
    for (const auto& c : root().children()) EXPECT_EQ(c->name().find("btnsave"), std::string::npos) << c->name();
    return;
  }
  EXPECT_NE(root().childByName("btnhide"), nullptr);
  EXPECT_NE(root().childByName("btnshow"), nullptr);
  DisplayPtr save;
  for (const auto& c : root().children())
    if (c->type() == NodeType::Clip && c->name().find("btnsave") != std::string::npos) {
      save = c;
      break;
    }
  ASSERT_NE(save, nullptr);
  EXPECT_EQ(save->name(), row().saveButton);

  const auto view = root().childByName("savingView");
  ASSERT_NE(view, nullptr);
  EXPECT_FALSE(view->visible());
  EXPECT_NEAR(view->width(), kW, 1);
  EXPECT_NEAR(view->height(), kH, 1);
  const auto label = root().childByName("savingLabel");
  ASSERT_NE(label, nullptr);
  EXPECT_FALSE(label->visible());
  // Its origin is its centre: the runtime puts the origin at the screen's centre.
  const Rect own = label->getBounds(label.get());
  EXPECT_GT(own.w, 0);
  EXPECT_NEAR(own.x + own.w / 2, 0, 1);
  EXPECT_NEAR(own.y + own.h / 2, 0, 1);
}

TEST_P(ThemeMovie, OnlyATimelineTheRuntimeStopsRunsOnAndItsLaterFramesShowIt) {
  ASSERT_EQ(root().totalFrames(), row().timelineStop ? 3 : 1);
  if (!row().timelineStop) return;
  ASSERT_TRUE(root().gotoAndStop(2));
  for (const auto& c : row().categories) EXPECT_FALSE(root().childByName(c.button)->visible()) << c.button;
  ASSERT_TRUE(root().gotoAndStop(1));
  for (const auto& c : row().categories) EXPECT_TRUE(root().childByName(c.button)->visible()) << c.button;
}

std::string rowName(const ::testing::TestParamInfo<std::size_t>& info) {
  return theme::allRows().at(info.param).movieFile;
}

INSTANTIATE_TEST_SUITE_P(EveryRow, ThemeMovie, ::testing::Range<std::size_t>(0, theme::allRows().size()), rowName);

TEST(TwoFigureMovies, TheLeftColumnDressesTheLeftFigureAndTheRightColumnTheRightOne) {
  int rows = 0;
  for (const auto& row : theme::allRows()) {
    if (row.figures != 2 || row.family == theme::Family::KissingCouple) continue;
    ++rows;
    LoadedMovie m(row);
    ASSERT_NE(m.zoomall, nullptr) << row.movieFile;
    for (const auto& c : row.categories) {
      const bool left = std::find(row.leftColumn.begin(), row.leftColumn.end(), c.button) != row.leftColumn.end();
      for (const auto& name : c.items) {
        // A real item that lists of both figures share is worn by the figure its own word belongs to.
        const std::string stem = name.substr(0, name.find_last_not_of("0123456789") + 1);
        if (stem != c.word && row.categoryIndex(stem) >= 0) continue;
        const auto b = m.zoomall->childByName(name)->boundsIn(m.zoomall.get());
        if (!b) continue;  // a blank
        const double centre = b->x + b->w / 2;
        if (left) {
          EXPECT_LT(centre, kW / 2) << row.movieFile << ": " << name;
        } else {
          EXPECT_GT(centre, kW / 2) << row.movieFile << ": " << name;
        }
      }
    }
  }
  EXPECT_GT(rows, 0);
}

// The shopping couple's blank is named like the fifth necklace, but it is a blank: the fifth tap on the
// boy's hat or glasses takes them off and puts nothing on the girl.
TEST(CoupleMovies, TheShoppingBlankIsOneChildWithoutArt) {
  const ThemeRow* row = theme::rowByPrefix("dcshopping");
  ASSERT_NE(row, nullptr);
  LoadedMovie m(*row);
  ASSERT_NE(m.zoomall, nullptr);
  EXPECT_EQ(childrenNamed(*m.zoomall, "necklace5"), 1u);  // one child closes four lists
  EXPECT_FALSE(m.zoomall->childByName("necklace5")->boundsIn(m.zoomall.get())) << "necklace5 has art";
  EXPECT_TRUE(m.zoomall->childByName("necklace4")->boundsIn(m.zoomall.get()));  // the necklaces before it have
}

// A kissing couple: the man stands on the side of the column that holds his buttons, and wears the
// things whose words name him; every other thing is the woman's.
TEST(KissingCoupleMovies, HisThingsAreOnTheManBesideHisColumnAndTheRestOnTheWoman) {
  int rows = 0;
  for (const auto& row : theme::allRows()) {
    if (row.family != theme::Family::KissingCouple) continue;
    ++rows;
    bool manLeft = false;
    for (const auto& c : row.categories)
      if (c.word.starts_with("boy"))
        manLeft = std::find(row.leftColumn.begin(), row.leftColumn.end(), c.button) != row.leftColumn.end();
    LoadedMovie m(row);
    ASSERT_NE(m.zoomall, nullptr) << row.movieFile;
    EXPECT_NE(m.zoomall->childByName("figureleft"), nullptr) << row.movieFile;
    EXPECT_NE(m.zoomall->childByName("figureright"), nullptr) << row.movieFile;
    for (const auto& c : row.categories) {
      const bool leftSide = c.word.starts_with("boy") == manLeft;
      for (const auto& name : c.items) {
        const auto b = m.zoomall->childByName(name)->boundsIn(m.zoomall.get());
        if (!b) continue;  // the blank
        EXPECT_EQ(b->x + b->w / 2 < kW / 2, leftSide) << row.movieFile << ": " << name;
      }
    }
  }
  EXPECT_EQ(rows, 5);
}

TEST(LegacyMovie, ButtonsStandInTwoTidyColumnsBesideTheFigure) {
  const ThemeRow& row = theme::legacyMermaidRow();
  LoadedMovie m(row);
  ASSERT_NE(m.root, nullptr);
  std::vector<Rect> boxes;
  for (const auto& c : row.categories) {
    const auto b = m.root->childByName(c.button);
    ASSERT_NE(b, nullptr) << c.button;
    const Rect r = b->getBounds(m.root.get());
    EXPECT_TRUE(r.x >= 0 && r.y >= 0 && r.right() <= kW && r.bottom() <= kH) << c.button;
    // Clear of the figure in the middle of the screen.
    EXPECT_TRUE(r.right() < kW * 0.2 || r.x > kW * 0.8) << c.button;
    for (const Rect& other : boxes) EXPECT_FALSE(r.intersects(other)) << c.button;
    boxes.push_back(r);
  }
}

}  // namespace
