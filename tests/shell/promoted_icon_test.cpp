// A promoted app's icon is read only from inside the icon folder and only up to what an icon can be.
#include "shell/promoted_apps.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <functional>

#include "platform/services/png_codec.h"
#include "tests/app/driver_rig.h"

namespace frk {
namespace {

// The ASSERT returns from this helper alone, so after a failed encoding the calling test carries
// on without the file.
void writePng(const std::filesystem::path& p, int w, int h) {
  Trace trace;
  std::vector<std::uint8_t> bytes;
  ASSERT_TRUE(encodePng(BitmapData(w, h, false, 0xFF3366CC), bytes, trace));
  app_test::writeText(p, std::string(bytes.begin(), bytes.end()));
}

TEST(PromotedIcon, ReadOnlyFromInsideTheFolderAndUpToItsCaps) {
  Trace trace;
  const auto dir = app_test::freshDir("icons");
  const auto icons = dir / "moreApp";
  writePng(icons / "good.png", 200, 200);
  writePng(icons / "sub" / "nested.png", 20, 20);
  writePng(dir / "outside.png", 20, 20);
  // Two ways out through links that contain no "..": a link to a file, and a link to a folder that
  // is then walked through. Both must be caught by where the path ends up, not by its spelling.
  std::filesystem::create_symlink(dir / "outside.png", icons / "escape.png");
  std::filesystem::create_symlink(dir, icons / "up");
  // One pixel over the limit in width and just 4 high, so the refusal comes from the side length.
  writePng(icons / "wide.png", shell::kMaxIconSide + 1, 4);
  app_test::writeText(icons / "big.png", "x");
  // Grown to one byte over the cap. Its content is no PNG either, so the expected "larger than"
  // also shows that the size is judged before the decoding.
  std::filesystem::resize_file(icons / "big.png", shell::kMaxIconBytes + 1);
  ::mkfifo((icons / "pipe.png").c_str(), 0600);
  app_test::writeText(icons / "text.png", "not a picture");

  std::string why;
  for (const char* ok : {"good.png", "sub/nested.png"}) {
    EXPECT_TRUE(shell::readPromotedIcon(icons, ok, trace, why)) << ok << ": " << why;
  }
  struct Case {
    const char* file;
    const char* why;
  };
  // Each refusal is matched by its reason, since a file turned down for the wrong one would leave
  // its own check untested. The pipe has no writer: a plain blocking open for reading would hang
  // here instead of failing.
  for (const Case& c :
       {Case{"../outside.png", "contains \"..\""}, Case{"escape.png", "leads outside"},
        Case{"up/outside.png", "leads outside"}, Case{"wide.png", "pixels a side"}, Case{"big.png", "larger than"},
        Case{"pipe.png", "not a regular file"}, Case{"text.png", "not a PNG"}, Case{"none.png", "cannot open"}}) {
    // Cleared so that the reason left by the previous case cannot satisfy this one.
    why.clear();
    EXPECT_FALSE(shell::readPromotedIcon(icons, c.file, trace, why)) << c.file;
    EXPECT_NE(why.find(c.why), std::string::npos) << c.file << ": " << why;
  }
  EXPECT_FALSE(shell::readPromotedIcon(dir / "nowhere", "good.png", trace, why));
}

}  // namespace
}  // namespace frk
