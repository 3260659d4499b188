// The asynchronous loader on a virtual-time loop: progress, complete after first frames, errors, and an
// unload that leaves nothing of the movie's logic running.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include "movie_samples.h"
#include "platform/display/text_measurer.h"
#include "platform/loop/event_loop.h"
#include "platform/loop/subscriptions.h"
#include "platform/loop/trace.h"
#include "platform/movie/movie_loader.h"
#include "platform/movie/movie_writer.h"
#include "recording_logic.h"

namespace frk {
namespace {

using test::journal;

class MovieLoaderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    journal().clear();
    registry_.add("Doc", "themeA", test::recording("doc"));
    dir_ = test::freshDir("loader");
  }

  // Returns the full path, ready for load(). The file goes into this test's own folder, so equal
  // names in different tests do not collide.
  std::string writeMovie(const std::string& name, const MovieFile& m) {
    std::string p = (dir_ / name).string();
    std::string error;
    EXPECT_TRUE(writeMovieFile(p, m, &error)) << error;
    return p;
  }

  // Turns each event into a line of text, so that order, count and content can be checked
  // together. Attach it before the loop is advanced, as events dispatched earlier are not
  // recorded.
  void watch(MovieLoader& loader) {
    loader.addEventListener(ev::kProgress, [this](Event& e) {
      auto* p = e.as<ProgressEvent>();
      events_.push_back("progress " + std::to_string(p->loaded) + "/" + std::to_string(p->total));
    });
    loader.addEventListener(ev::kComplete, [this](Event&) { events_.push_back("complete"); });
    loader.addEventListener(ev::kError, [this](Event& e) { events_.push_back("error " + e.as<ErrorEvent>()->text); });
  }

  // Virtual time moves only through advance(), which is where the tests receive results. It is
  // declared before host_, which is built from its trace.
  EventLoop loop_{TimeMode::Virtual};
  LogicRegistry registry_;
  const MovieHost host_{registry_, TextMeasurer::rough(), loop_.trace()};
  std::filesystem::path dir_;
  std::vector<std::string> events_;
};

TEST_F(MovieLoaderTest, ProgressThenCompleteAfterTheFirstFrameRan) {
  const std::string path = writeMovie("rich.fmv", test::richMovie(true));
  const auto size = std::filesystem::file_size(path);
  MovieLoader loader(host_);
  watch(loader);
  bool firstFrameBeforeComplete = false;
  loader.addEventListener(ev::kComplete, [&](Event&) {
    // First frames are entered with the root last, and "Doc" is the only registered class, so
    // "frame1 doc" is the final entry once all of them have run. The content must also be
    // reachable from inside the listener.
    firstFrameBeforeComplete = !journal().empty() && journal().back() == "frame1 doc" && loader.content();
  });

  loader.load(path);
  EXPECT_TRUE(loader.loading());
  EXPECT_TRUE(events_.empty());  // nothing is dispatched from inside load()
  loop_.advance(100);

  ASSERT_GE(events_.size(), 2u);
  // Only the last progress event is pinned down, with loaded equal to total; earlier partial
  // reports would be accepted.
  EXPECT_EQ(events_[events_.size() - 2], "progress " + std::to_string(size) + "/" + std::to_string(size));
  EXPECT_EQ(events_.back(), "complete");
  EXPECT_TRUE(firstFrameBeforeComplete);
  EXPECT_FALSE(loader.loading());
  ASSERT_TRUE(loader.movie());
  EXPECT_EQ(loader.content(), loader.movie()->root());
  EXPECT_EQ(loader.movie()->key(), "themeA");
}

TEST_F(MovieLoaderTest, LoadBytesWorksTheSameWay) {
  const std::string text = serializeMovie(test::richMovie(false));
  MovieLoader loader(host_);
  watch(loader);
  loader.loadBytes(std::vector<std::uint8_t>(text.begin(), text.end()));
  loop_.advance(100);
  const std::string n = std::to_string(text.size());
  // Bytes already in memory are reported in a single step, so here the complete list of events is
  // compared.
  EXPECT_EQ(events_, (std::vector<std::string>{"progress " + n + "/" + n, "complete"}));
  EXPECT_TRUE(loader.content());
}

// One way for a load to fail. The path is made inside the running test because it depends on that
// test's folder, and the message is a part of the error text, not all of it.
struct LoadFailure {
  const char* name;
  std::function<std::string(const std::filesystem::path& dir)> make;  // returns the path to load
  const char* message;
};

class MovieLoaderFails : public MovieLoaderTest, public ::testing::WithParamInterface<LoadFailure> {};

TEST_P(MovieLoaderFails, WithAnErrorEventAndNoMovie) {
  const std::string path = GetParam().make(dir_);
  MovieLoader loader(host_);
  watch(loader);
  loader.load(path);
  loop_.advance(100);
  // Stops here when nothing arrived, because back() on an empty vector is undefined.
  ASSERT_FALSE(events_.empty());
  const std::string& last = events_.back();
  // A match at position 0 means the line starts with the path, so a user can tell which file
  // failed.
  EXPECT_EQ(last.rfind("error " + path + ": ", 0), 0u) << last;
  EXPECT_NE(last.find(GetParam().message), std::string::npos) << last;
  EXPECT_EQ(std::count(events_.begin(), events_.end(), "complete"), 0);
  EXPECT_FALSE(loader.movie());
  EXPECT_FALSE(loader.loading());
  // Cutting the six characters of "error " leaves the text the event carried, which lastError()
  // has to repeat.
  EXPECT_EQ(loader.lastError(), last.substr(6));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MovieLoaderFails,
    ::testing::Values(
        LoadFailure{"MissingFile", [](const auto& d) { return (d / "missing.fmv").string(); }, "no such movie file"},
        LoadFailure{"Folder", [](const auto& d) { return d.string(); }, "not a regular file"},
        // A FIFO nobody writes to would block the reading thread for good.
        LoadFailure{"Fifo",
                    [](const auto& d) {
                      ::mkfifo((d / "pipe.fmv").c_str(), 0600);
                      return (d / "pipe.fmv").string();
                    },
                    "not a regular file"},
        LoadFailure{"TooLarge",
                    [](const auto& d) {
                      test::writeText(d / "big.fmv", "{");
                      // 64 << 20 is 67108864, so this is one byte over 64 MiB, which gives the
                      // 67108865 in the expected message.
                      std::filesystem::resize_file(d / "big.fmv", (64u << 20) + 1);  // sparse: nothing written
                      return (d / "big.fmv").string();
                    },
                    "too large: 67108865 bytes"},
        LoadFailure{"Truncated",
                    [](const auto& d) {
                      const std::string text = serializeMovie(test::richMovie(true));
                      // Half of a valid file ends in the middle of the JSON, which has to be told
                      // apart from a file with a wrong format.
                      test::writeText(d / "cut.fmv", text.substr(0, text.size() / 2));
                      return (d / "cut.fmv").string();
                    },
                    "truncated"},
        LoadFailure{"NewerVersion",
                    [](const auto& d) {
                      // Everything but the version is well formed, so no other check can be the
                      // one that rejects it.
                      test::writeText(d / "v2.fmv",
                                      R"({"format":"frockora-movie","version":2,"root":{"type":"clip"}})");
                      return (d / "v2.fmv").string();
                    },
                    "unsupported version 2"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MovieLoaderTest, AnAbandonedLoadDispatchesNothing) {
  const std::string path = writeMovie("m.fmv", test::richMovie(true));
  MovieLoader loader(host_);
  watch(loader);
  loader.load(path);
  loader.unload();
  // Gives the abandoned read time to deliver. Without this the checks below would pass simply
  // because nothing had happened yet.
  loop_.advance(100);
  EXPECT_TRUE(events_.empty());
  EXPECT_FALSE(loader.movie());
  EXPECT_TRUE(journal().empty());  // never instantiated

  // Held by pointer so that the loader can be destroyed while its load is still under way.
  auto gone = std::make_unique<MovieLoader>(host_);
  gone->load(path);
  gone.reset();
  loop_.advance(100);  // the result arrives for a loader that no longer exists
  EXPECT_TRUE(journal().empty());
}

TEST_F(MovieLoaderTest, ASecondLoadReplacesTheFirstMovie) {
  const std::string path = writeMovie("m.fmv", test::richMovie(true));
  MovieLoader loader(host_);
  loader.load(path);
  loop_.advance(100);
  // Holding the old root lets its logic be checked after the movie is replaced, and keeps its
  // address from being reused, which the last comparison depends on.
  auto first = loader.content();
  loader.load(path);
  EXPECT_FALSE(first->logic());  // released as the second load starts
  loop_.advance(100);
  ASSERT_TRUE(loader.content());
  EXPECT_NE(loader.content(), first);
}

// Everything a typical document class hooks up, through one Subscriptions member.
struct Counters {
  // Kept outside the logic so that the numbers can still be read once the logic has been
  // destroyed.
  int clicks = 0, pings = 0, ticks = 0, frames = 0, scripts = 0;
  bool helperAlive = false, logicAlive = false;
};

class BusyLogic : public ClipLogic {
 public:
  BusyLogic(Clip& clip, EventDispatcher& outside, Counters& n) : n_(n) {
    n_.logicAlive = true;
    subs_.listen(clip, ev::kClick, [this](Event&) { ++n_.clicks; });
    subs_.listen(outside, "ping", [this](Event&) { ++n_.pings; });
    subs_.interval(10, [this] { ++n_.ticks; });
    subs_.onFrame([this] { ++n_.frames; });
    n_.helperAlive = true;
    // A shared_ptr calls its deleter even when it holds null, so this clears helperAlive at the
    // moment the last owner lets go. The deleter captures n and not this, so it needs nothing of
    // the logic object.
    subs_.own(std::shared_ptr<void>(nullptr, [&n](void*) { n.helperAlive = false; }));
    // Added to the clip directly and not through subs_, so destroying the subscriptions does not
    // remove it; unloading has to deal with it separately.
    clip.addFrameScript(2, [this] { ++n_.scripts; });
  }
  ~BusyLogic() override { n_.logicAlive = false; }

 private:
  Counters& n_;
  Subscriptions subs_;
};

TEST_F(MovieLoaderTest, UnloadUndoesListenersTimersFrameHooksAndScripts) {
  // Declared before the loader, so both outlive the logic it holds, whose destructor still writes
  // to n.
  EventDispatcher outside;
  Counters n;
  registry_.add("Doc", "themeA",
                [&](Clip& c, const MovieLibrary&) { return std::make_unique<BusyLogic>(c, outside, n); });
  MovieLoader loader(host_);
  loader.load(writeMovie("m.fmv", test::richMovie(true)));
  loop_.advance(100);
  ClipPtr root = loader.content();
  ASSERT_TRUE(root);
  auto host = Container::create();
  host->addChild(root);
  root->addEventListener(ev::kClick, [](Event&) {});  // the host's own listener goes too

  root->dispatchEvent(ev::kClick);
  outside.dispatchEvent("ping");
  // Entering frame 2 runs its script once, and stopping there keeps the 100 ms that follow from
  // running it again.
  root->gotoAndStop(2);
  loop_.advance(100);
  EXPECT_EQ(n.clicks, 1);
  EXPECT_EQ(n.pings, 1);
  EXPECT_EQ(n.scripts, 1);
  EXPECT_GT(n.ticks, 0);
  EXPECT_GT(n.frames, 0);

  // Set playing again so that the stop checked after unload() is the work of unload().
  root->play();
  loader.unload();
  loader.unload();
  EXPECT_FALSE(root->isPlaying());
  // Taken after the unload, so any later change means that something survived it. The same
  // triggers are then repeated.
  const Counters before = n;
  root->dispatchEvent(ev::kClick);
  outside.dispatchEvent("ping");
  // Going to frame 1 first makes the next step a real change to frame 2, which would run a script
  // that was left there.
  root->gotoAndStop(1);
  root->gotoAndStop(2);
  loop_.advance(100);
  EXPECT_EQ(n.clicks, before.clicks);
  EXPECT_EQ(n.pings, before.pings);
  EXPECT_EQ(n.ticks, before.ticks);
  EXPECT_EQ(n.frames, before.frames);
  EXPECT_EQ(n.scripts, before.scripts);
  EXPECT_FALSE(n.logicAlive);
  EXPECT_FALSE(n.helperAlive);
  // The count is zero although the test added a listener of its own: unloading clears them all
  // from the root, while on the outside dispatcher only the logic's listener had to go.
  EXPECT_EQ(root->listenerCount(ev::kClick), 0u);
  EXPECT_EQ(outside.listenerCount("ping"), 0u);
  EXPECT_FALSE(root->logic());
  EXPECT_FALSE(loader.movie());
  EXPECT_EQ(root->parent(), host.get());  // leaving the display is the caller's
}

}  // namespace
}  // namespace frk
