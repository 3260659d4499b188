/*
 * Covers three small services: application events and exit, the immersive mode counter, and the
 * file that receives trace lines. Application passes the back key and activation changes to its
 * listeners and hands an exit on to the event loop. TraceFile takes over a Trace's sink for as
 * long as it lives.
 */
#include <gtest/gtest.h>

#include "platform/loop/event_loop.h"
#include "platform/loop/trace.h"
#include "platform/services/application.h"
#include "platform/services/immersive_mode.h"
#include "platform/services/trace_file.h"
#include "tests/support/temp_dir.h"

namespace frk {
namespace {

TEST(Application, BackKeyActivationAndExit) {
  EventLoop loop(TimeMode::Virtual);
  Application app(loop.trace());
  std::vector<std::string> seen;
  // Must come before the listener is added: pressBack returns true only once a listener has called
  // preventDefault, as the later call shows.
  EXPECT_FALSE(app.pressBack());  // nobody handles it: the default (leaving) goes ahead
  app.addEventListener(ev::kKeyDown, [&](Event& e) {
    const auto* k = e.as<KeyEvent>();
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(k->keyCode, keys::kBack);
    e.preventDefault();
  });
  app.addEventListener(ev::kDeactivate, [&](Event&) { seen.push_back("deactivate"); });
  app.addEventListener(ev::kActivate, [&](Event&) { seen.push_back("activate"); });
  EXPECT_TRUE(app.pressBack());
  app.deactivate();
  EXPECT_FALSE(app.active());
  app.activate();
  EXPECT_EQ(seen, (std::vector<std::string>{"deactivate", "activate"}));
  app.exit(3);
  EXPECT_TRUE(loop.quitRequested());
  EXPECT_EQ(loop.exitCode(), 3);
}

TEST(ImmersiveMode, CountsOnlyHonouredRequests) {
  ImmersiveMode m;
  m.enter();
  // The first enter counts and the one after this line does not, which leaves 1.
  m.setImmersiveSupported(false);
  m.enter();
  EXPECT_EQ(m.enterCount(), 1);
}

TEST(TraceFile, StampsAndFlushesEachLineThenRestoresTheSink) {
  test::TempDir tmp;
  std::vector<std::string> before;
  Trace trace;
  const TraceSink old = trace.setSink([&](std::string_view l) { before.emplace_back(l); });
  {
    double now = 12.34;
    // The clock is a callback that reads now by reference, so changing now changes the next stamp.
    // 12.34 is written as "12.3", and a newline inside a message becomes a space to keep one line
    // per message.
    TraceFile file(trace, tmp / "log/trace.log", [&] { return now; });
    ASSERT_TRUE(file.ok());
    trace("hello");
    now = 1500;
    trace("two\nlines");
    EXPECT_EQ(test::readText(tmp / "log/trace.log"), "12.3 hello\n1500.0 two lines\n");  // flushed already
  }
  // With the TraceFile gone, lines reach the collecting sink again. It must hold only this one, so
  // the earlier two went to the file alone.
  trace("back");
  trace.setSink(old);
  EXPECT_EQ(before, std::vector<std::string>{"back"});
}

}  // namespace
}  // namespace frk
