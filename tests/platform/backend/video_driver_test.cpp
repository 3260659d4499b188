// Which video drivers count as a display the window can be shown on.
#include "platform/backend/video_driver.h"

#include <gtest/gtest.h>

using namespace frk;

TEST(Display, DriversThatDrawNowhereCountOnlyWhenAskedFor) {
  struct Case {
    const char* driver;
    const char* requested;
    bool shows;
  };
  for (const Case& c : {Case{"x11", nullptr, true}, Case{"wayland", "", true}, Case{"KMSDRM", nullptr, true},
                        Case{"offscreen", nullptr, false}, Case{"dummy", "", false}, Case{"", nullptr, false},
                        Case{"offscreen", "offscreen", true}})
    EXPECT_EQ(showsWindows(c.driver, c.requested), c.shows) << c.driver << " " << (c.requested ? c.requested : "-");
}
