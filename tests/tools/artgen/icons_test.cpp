// The promoted apps' icons: one 200 x 200 PNG for every app the settings promote; and a failed write
// reports why.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "app/settings_schema.h"
#include "generated_art.h"
#include "platform/loop/trace.h"
#include "platform/services/png_codec.h"
#include "platform/services/settings.h"
#include "shell/settings_keys.h"
#include "tests/support/temp_dir.h"
#include "tools/artgen/generators.h"

using frk::testing::generatedArt;

namespace frk {
namespace {

TEST(PromoIcons, EveryPromotedAppsIconDecodesAt200x200) {
  const auto& art = generatedArt();
  ASSERT_TRUE(art.movie) << art.error;
  Trace trace;
  Settings settings(trace);
  app::declareSettings(settings);
  const auto& rows = settings.get(shell::keys::kPromotedApps);
  ASSERT_TRUE(rows.is_array());
  // An empty list would let the loop below pass without checking a single icon.
  ASSERT_FALSE(rows.empty());
  for (const auto& row : rows) {
    const std::string file = row.value("icon", "");
    SCOPED_TRACE(file);
    std::ifstream in(art.folder / "moreApp" / file, std::ios::binary);
    ASSERT_TRUE(in);
    // The extra parentheses around the first iterator make this a variable; without them the line
    // would declare a function.
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    BitmapDataPtr icon = decodePng(bytes, trace);
    ASSERT_TRUE(icon);
    EXPECT_EQ(icon->width(), 200);
    EXPECT_EQ(icon->height(), 200);
    // The shift by 24 leaves only the top byte, the alpha: 0xFF is fully opaque at the centre, 0
    // fully transparent near the corner.
    EXPECT_EQ(icon->getPixel32(100, 100) >> 24, 0xFFu) << "drawn, not blank";
    EXPECT_EQ(icon->getPixel32(1, 1) >> 24, 0u) << "the rounded corners stay clear";
  }
}

TEST(PromoIcons, AnOutputFolderThatCannotBeMadeIsReported) {
  const test::TempDir dir;  // a folder of this run's own, so parallel runs never meet
  // An ordinary file stands where a parent folder is needed, so making "assets" beneath it fails
  // even for a user whom permissions would not stop.
  const auto blocker = dir / "frk-shellart-not-a-folder";
  { std::ofstream(blocker) << "a file where the folder should go"; }
  std::string why;
  EXPECT_FALSE(artgen::writeShellArt(blocker / "assets", why));
  // The file's name is part of the path, so a reason that quotes the path passes.
  EXPECT_NE(why.find("frk-shellart-not-a-folder"), std::string::npos) << why;
}

}  // namespace
}  // namespace frk
