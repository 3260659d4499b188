// No category button covers a figure's face: every built-in theme under its runtime and every rigged
// pack theme under the shell's rigging, laid out on the design screen and on a shorter one.
#include <gtest/gtest.h>

#include "packs/column_metrics.h"
#include "packs/rigging_dispatch.h"
#include "platform/display/stage.h"
#include "platform/input/input_manager.h"
#include "platform/loop/event_loop.h"
#include "platform/loop/trace.h"
#include "platform/services/device_info.h"
#include "platform/services/file_writer.h"
#include "platform/services/gallery.h"
#include "tests/support/scratch_dir.h"
#include "tests/tools/artgen/generated_movies.h"
#include "theme_runtime/dressup_document.h"
#include "themes/design_size.h"
#include "themes/theme_registry.h"

using namespace frk;

namespace {

struct Screen {
  double w, h;
};
constexpr Screen kScreens[] = {{theme::kDesignSize.width, theme::kDesignSize.height}, {1080, 1500}};

// The faces of the stage's figures, in the stage's coordinates.
std::vector<Rect> faces(const Container& zoomall) {
  std::vector<Rect> out;
  for (const char* name : {"figure", "figureleft", "figureright"}) {
    const auto figure = zoomall.child<Container>(name);
    const auto art = figure ? figure->child<Container>("art") : nullptr;
    const auto face = art ? art->childByName("face") : nullptr;
    if (face) out.push_back(face->getBounds(nullptr));
  }
  return out;
}

void expectClear(const std::vector<DisplayPtr>& buttons, const Container& zoomall) {
  const auto fs = faces(zoomall);
  ASSERT_FALSE(fs.empty()) << "no figure";
  for (const auto& b : buttons) {
    if (!b || !b->visible()) continue;
    const Rect r = b->getBounds(nullptr);
    for (const Rect& f : fs) EXPECT_FALSE(r.intersects(f)) << b->name() << " covers a face";
  }
}

}  // namespace

TEST(FiguresClear, NoButtonOfABuiltInThemeCoversAFace) {
  const auto galleryDir = frk::testing::scratchDir("clear");
  for (const auto& row : theme::allRows()) {
    if (row.family == theme::Family::None || row.legacy) continue;
    for (const Screen s : kScreens) {
      SCOPED_TRACE(row.movieFile + " at " + std::to_string(int(s.w)) + "x" + std::to_string(int(s.h)));
      movies_test::GeneratedMovie m(movies_test::moviePath(row));
      ASSERT_NE(m.zoomall, nullptr);
      EventLoop loop(TimeMode::Virtual, 60);
      auto stage = Stage::create(s.w, s.h);
      InputManager input(*stage, loop.trace());
      const FileWriter files;
      Gallery gallery(galleryDir, files, loop.trace());
      DeviceInfo device;
      device.setVisibleBounds({0, 0, s.w, s.h});
      device.setScreenResolution(int(s.w), int(s.h));
      m.root->attachLogic(std::make_unique<theme::DressupDocumentClass>(
          theme::ThemeHost{*stage, input, gallery, device, loop.trace()}, *m.root, row));
      m.root->enterFirstFrame();
      stage->addChild(m.root);
      std::vector<DisplayPtr> buttons;
      for (const auto& c : row.categories) buttons.push_back(m.root->childByName(c.button));
      expectClear(buttons, *m.zoomall);
      m.root->detachLogic();
    }
  }
}

// A rigged pack theme laid out on a screen of size `s` by the shell's rigging.
struct RiggedTheme {
  movies_test::GeneratedMovie movie;
  StagePtr stage;
  Trace trace;
  InputManager input;
  std::unique_ptr<packs::RiggingSession> session;

  RiggedTheme(const packs::RigTable& t, Screen s)
      : movie(movies_test::moviePath(t)), stage(Stage::create(s.w, s.h)), input(*stage, trace) {
    if (!movie.zoomall) return;
    stage->addChild(movie.root);
    session = packs::setupTheme(
        t.themeId, movie.root,
        packs::RiggingHost{
            *stage, input, {s.w, s.h}, packs::columnMetricsFor({s.w, s.h}), [] {}, [](const DisplayPtr&) {}});
  }
};

TEST(FiguresClear, NoButtonOfARiggedPackThemeCoversAFace) {
  for (const auto& t : packs::riggingTables()) {
    for (const Screen s : kScreens) {
      SCOPED_TRACE(t.themeId + " at " + std::to_string(int(s.w)) + "x" + std::to_string(int(s.h)));
      RiggedTheme r(t, s);
      ASSERT_NE(r.session, nullptr);
      std::vector<DisplayPtr> buttons;
      for (const auto* column : {&t.left, &t.right})
        for (const auto& b : *column) buttons.push_back(r.movie.root->childByName(b.name));
      expectClear(buttons, *r.movie.zoomall);
    }
  }
}

// The cover fit keeps the stage where the movie put it, so only a stage drawn from the movie's origin
// covers a screen that the fit sizes by its width (a shorter one): else a strip of it stays bare.
TEST(FiguresClear, ARiggedPackThemesStageCoversTheWholeScreen) {
  for (const auto& t : packs::riggingTables()) {
    for (const Screen s : kScreens) {
      SCOPED_TRACE(t.themeId + " at " + std::to_string(int(s.w)) + "x" + std::to_string(int(s.h)));
      RiggedTheme r(t, s);
      ASSERT_NE(r.session, nullptr);
      const Rect b = r.movie.zoomall->getBounds(nullptr);
      EXPECT_LE(b.x, 1e-6);
      EXPECT_LE(b.y, 1e-6);
      EXPECT_GE(b.x + b.w, s.w - 1e-6);
      EXPECT_GE(b.y + b.h, s.h - 1e-6);
    }
  }
}
