// --movie on a rigged pack theme's art-only movie shows it as the app does: the stage covers the screen
// of any size and the category buttons stand in the rigging's columns.
#include <gtest/gtest.h>

#include "app/runtime.h"
#include "packs/column_metrics.h"
#include "packs/rigging_table.h"
#include "tests/support/installed_packs.h"
#include "tests/support/scratch_dir.h"

using namespace frk;

TEST(MovieMode, APackThemesMovieIsFittedAndRiggedAsInTheApp) {
  const packs::RigTable& t = *packs::riggingTableFor("WeddingKiss");
  for (const auto& [w, h] : {std::pair{720, 1280}, std::pair{1080, 1500}}) {
    SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
    app::Options o;
    o.headless = true;
    o.dataDir = frk::testing::scratchDir("packmovie");
    o.assetsDir = FRK_ASSETS_DIR;
    o.movie = packs_test::installedMovie(t.themeId);
    o.screenWidth = w;
    o.screenHeight = h;
    app::Runtime rt(o);
    std::string error;
    ASSERT_TRUE(rt.start(error)) << error;
    const auto zoomall = rt.movie()->root()->childByName("zoomall");
    ASSERT_NE(zoomall, nullptr);
    const Rect stage = zoomall->getBounds(nullptr);
    EXPECT_LE(stage.y, 0.5);
    EXPECT_GE(stage.bottom(), h - 0.5);
    EXPECT_GE(stage.w, w - 0.5);
    const packs::ColumnMetrics m = packs::columnMetricsFor({double(w), double(h)});
    const auto first = rt.movie()->root()->childByName(t.left.front().name);
    EXPECT_NEAR(first->x(), m.firstX, 0.5);
    EXPECT_NEAR(first->y(), m.firstBtnHeight, 0.5);
    EXPECT_NEAR(first->width(), m.btnHnW, 0.5);
    EXPECT_NEAR(first->height(), m.btnHnW, 0.5);
  }
}
