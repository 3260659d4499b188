/*
 * Exercises Gallery, which saves a bitmap as a numbered PNG in its folder and later reports
 * success and path through a callback. The fixture supplies the file writer, the virtual event
 * loop and its trace, and its add helper runs the loop for one frame to collect the answer. Saved
 * pictures are decoded again and compared with the pixels handed in. The permission state is
 * tested by itself, without adding pictures.
 */
#include "platform/services/gallery.h"

#include <gtest/gtest.h>

#include <thread>

#include "platform/loop/event_loop.h"
#include "platform/services/file_bytes.h"
#include "platform/services/file_writer.h"
#include "platform/services/png_codec.h"
#include "test_picture.h"
#include "tests/support/temp_dir.h"

namespace frk {
namespace {

namespace fs = std::filesystem;

// What the callback delivered; called tells an answer of failure apart from no answer at all.
struct Answer {
  bool called = false;
  bool ok = false;
  std::string path;
  std::thread::id thread;
};

class GalleryTest : public ::testing::Test {
 protected:
  // Adds and lets the loop run; the answer must come later, on this (the UI) thread.
  Answer add(Gallery& g, const BitmapData& bmp) {
    // The callback writes into this local by reference, so the answer has to arrive before the
    // helper returns.
    Answer a;
    g.add(bmp, [&a](bool ok, std::string path) { a = {true, ok, std::move(path), std::this_thread::get_id()}; });
    EXPECT_FALSE(a.called) << "answered before the loop ran";
    loop_.advance(loop_.frameInterval());
    EXPECT_TRUE(a.called);
    EXPECT_EQ(a.thread, std::this_thread::get_id());
    return a;
  }

  test::TempDir tmp_;
  FileWriter files_;
  EventLoop loop_{TimeMode::Virtual, 60};
  // Bound to the loop's own trace, so it must stay declared after loop_: members are initialised
  // in declaration order.
  Trace& trace = loop_.trace();
};

TEST_F(GalleryTest, AddsNumberedPicturesOfTheCopiedPixels) {
  test::writeText(tmp_ / "pics/picture-0007.png", "older");  // numbering continues after it
  Gallery g(tmp_ / "pics", files_, trace);
  BitmapData bmp = test::makePicture(30, 20);
  // Kept apart for the comparison, because bmp itself is painted over below.
  const BitmapData original = bmp;

  Answer first;
  g.add(bmp, [&](bool ok, std::string path) { first = {true, ok, std::move(path), std::this_thread::get_id()}; });
  bmp.fill(0xFF0000FF);  // after add: must not reach the file
  loop_.advance(loop_.frameInterval());
  ASSERT_TRUE(first.ok);
  EXPECT_EQ(fs::path(first.path).filename(), "picture-0008.png");
  auto back = decodePng(*readFileBytes(first.path), trace);
  ASSERT_TRUE(back);
  EXPECT_TRUE(test::samePixels(*back, original));

  const Answer second = add(g, bmp);
  ASSERT_TRUE(second.ok);
  EXPECT_EQ(fs::path(second.path).filename(), "picture-0009.png");
  // The file numbered 0007 counts too, next to 0008 and 0009, although its content is just text.
  EXPECT_EQ(g.pictureCount(), 3u);
}

TEST_F(GalleryTest, ReportsFailuresOnTheUiThread) {
  struct Case {
    const char* name;
    bool supportsAdd;
    BitmapData bmp;
    bool folderIsAFile;
  };
  const std::vector<Case> cases = {
      {"not supported", false, test::makePicture(8, 8), false},
      {"invalid bitmap", true, BitmapData(0, 0), false},
      {"write fails", true, test::makePicture(8, 8), true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    test::TempDir dir;
    Gallery g(dir / "pics", files_, trace);
    // The folder is swapped for a plain file after the Gallery was constructed, so what fails is
    // the write and not the setup.
    if (c.folderIsAFile) {
      fs::remove_all(dir / "pics");
      test::writeText(dir / "pics", "not a folder");
    }
    g.setSupportsAdd(c.supportsAdd);
    const Answer a = add(g, c.bmp);
    EXPECT_FALSE(a.ok);
    EXPECT_TRUE(a.path.empty());
    EXPECT_EQ(g.pictureCount(), 0u);
  }
}

TEST_F(GalleryTest, PermissionFollowsTheConfiguredAnswer) {
  Gallery g(tmp_.path(), files_, trace);
  EXPECT_EQ(g.permissionStatus(), Gallery::kUnknown);
  // This only presets what a request will yield; requestPermission then moves the status to it.
  // setPermissionStatus below changes the status with no request.
  g.setRequestOutcome(Gallery::kDenied);
  g.requestPermission();
  EXPECT_EQ(g.permissionStatus(), Gallery::kDenied);
  g.setPermissionStatus(Gallery::kGranted);
  EXPECT_EQ(g.permissionStatus(), Gallery::kGranted);
}

}  // namespace
}  // namespace frk
