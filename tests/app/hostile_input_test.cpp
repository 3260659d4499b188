// Settings files, scripts and command lines that are wrong in ways that once crashed, hung or ran out of
// memory: each is refused with a message that names what is wrong, in good time.
#include "tests/app/driver_rig.h"

using namespace frk;
using namespace frk::app_test;

namespace {

// Starts the app with `config` as its settings file; the start's error, "" when it started.
std::string startWith(const std::string& config) {
  const auto dir = freshDir("config");
  writeText(dir / "config.json", config);
  app::Options o;
  o.headless = true;
  o.dataDir = dir / "data";
  o.assetsDir = FRK_ASSETS_DIR;
  o.lang = "en";
  o.config = dir / "config.json";
  app::Runtime rt(o);
  std::string error;
  return rt.start(error) ? std::string() : error;
}

}  // namespace

TEST(HostileSettings, PromotedAppsOfTheWrongShapeAreRefusedWithTheKeyAndTheReason) {
  struct Case {
    const char* row;  // after a good one
    const char* reason;
  };
  const std::string good = R"({"icon":"a.png","title":"A","link":"https://a.example/"})";
  auto withRows = [](const std::string& rows) { return R"({"promo":{"apps":[)" + rows + "]}}"; };
  for (const Case& c : {Case{R"({"icon":7,"title":"A","link":"x"})", "[1] icon: expected a string, got number"},
                        Case{R"({"icon":"a.png","title":null,"link":"x"})", "[1] title: expected a string, got null"},
                        Case{R"({"icon":"a.png","title":"A"})", "[1] no \"link\""},
                        Case{"12", "[1] expected an object, got number"},
                        Case{R"({"icon":"a.png","title":"A","link":"x","extra":1})", "[1] unknown field \"extra\""},
                        Case{R"({"icon":"../../etc/passwd","title":"A","link":"x"})", "[1] icon: must name a file inside"},
                        Case{R"({"icon":"/etc/passwd","title":"A","link":"x"})", "[1] icon: must name a file inside"}}) {
    const std::string error = startWith(withRows(good + "," + c.row));
    EXPECT_NE(error.find("\"promo.apps\" (" + std::string(c.reason)), std::string::npos) << c.row << ": " << error;
  }
  EXPECT_EQ(startWith(withRows(good)), "");
}
