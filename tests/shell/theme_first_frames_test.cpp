// Every theme as the player opens it, the pack themes included: its first frames, drawn with the leaves'
// pixels made on the render workers, are the frames the UI thread draws alone, to the byte, in a
// full-size window and in a half-size one.
#include <cstring>

#include "platform/render/renderer.h"
#include "shell/data/theme_catalogue.h"
#include "shell/theme_launcher.h"
#include "tests/shell/shell_rig.h"

using namespace frk;
using namespace frk::shell_test;

TEST(ThemeFrames, EveryThemeDrawsTheSameWithTheRenderWorkers) {
  ShellRig rig({.dataDir = dataDirWithPacks()});
  rig.dismissFirstDialogs();
  auto& launcher = rig.shell().launcher();
  const auto& ids = catalogue::themeIds();
  Trace trace;
  for (std::size_t index = 0; index < ids.size(); ++index) {
    const std::string id(ids[index]);
    launcher.gotoGame(int(index));
    rig.run("wait 300\n");
    rig.dismissAdvert();  // the opening attempt's, when the pacing let it through
    ASSERT_TRUE(rig.themeShown()) << id << "\n" << rig.traceLog();
    // The full-size window, and one at half size, whose leaves are made at another scale.
    for (const double scale : {1.0, 0.5}) {
      Renderer alone(trace), withWorkers(trace);
      alone.setWorkers(false);
      const int w = int(1080 * scale), h = int(1920 * scale);
      BitmapData a(w, h), b(w, h);
      for (int frame = 0; frame < 2; ++frame) {
        alone.renderStage(rig.stage(), a, scale);
        withWorkers.renderStage(rig.stage(), b, scale);
        EXPECT_EQ(std::memcmp(a.data(), b.data(), std::size_t(a.strideBytes()) * std::size_t(a.height())), 0)
            << id << ", scale " << scale << ", frame " << frame;
        // The first frame made its leaves' pixels on the workers; the second shows them.
        EXPECT_GT(frame == 0 ? withWorkers.lastStats().madeAhead : withWorkers.lastStats().cacheHits, 0)
            << id << ", scale " << scale;
      }
    }
    launcher.backToMain();
    rig.run("wait 300\n");
  }
}
