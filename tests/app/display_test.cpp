// The window without a display: a clear message and a quick exit, never a run nobody can see.
#include <gtest/gtest.h>

#include <string>

#include "tests/app/driver_rig.h"

using namespace frk::app_test;

TEST(Display, WithoutOneTheAppSaysSoAndExitsAtOnce) {
  const auto dir = freshDir("nodisplay");
  // timeout turns a run that hangs into 124.
  const std::string cmd = "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER timeout 60 " + std::string(FRK_BINARY) +
                          " --data-dir " + (dir / "data").string() + " >" + (dir / "out.txt").string() + " 2>&1";
  const int status = std::system(cmd.c_str());
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 1);
  const std::string out = readText(dir / "out.txt");
  EXPECT_NE(out.find("frockora: the window needs a display"), std::string::npos) << out;
  EXPECT_NE(out.find("--headless"), std::string::npos) << out;
  // Nothing was started: no data written.
  EXPECT_FALSE(std::filesystem::exists(dir / "data"));
}
