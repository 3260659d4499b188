/*
 * Tests PngEncoder, which spreads the encoding of one picture over several event loop frames.
 * start() takes a bitmap and a time budget per slice, each slice is followed by a progress event,
 * and after the complete event bytes() holds the file. In virtual time the rows per slice follow
 * from a cost model, so the fixture can expect exact row counts and frame numbers. The last test
 * measures real time, where only the resulting bytes are predictable. In both modes they must
 * equal what encodePng gives in one go.
 */
#include "platform/services/png_encoder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "platform/services/png_codec.h"
#include "test_picture.h"

namespace frk {
namespace {

// A virtual loop and an encoder whose events are written down as they come.
class PngEncoderTest : public ::testing::Test {
 protected:
  static constexpr int kW = 120, kH = 90;
  // 10 rows per slice under the cost model, so 9 slices for the picture.
  static constexpr double kMs = 10 * kW * PngEncoder::kModelNsPerPixel / 1e6;

  void SetUp() override {
    enc_.addEventListener(ev::kProgress, [this](Event& e) {
      const auto* p = e.as<ProgressEvent>();
      // An ASSERT in a lambda leaves only the lambda; the test itself goes on with the failure
      // recorded.
      ASSERT_NE(p, nullptr);
      progress_.push_back(int(p->loaded));
      total_ = int(p->total);
      events_.push_back("progress");
      frames_.push_back(loop_.frameCount());
    });
    enc_.addEventListener(ev::kComplete, [this](Event&) {
      events_.push_back("complete");
      frames_.push_back(loop_.frameCount());
    });
    enc_.addEventListener(ev::kError, [this](Event&) { events_.push_back("error"); });
  }
  void runFrames(int n) { loop_.advance(n * loop_.frameInterval()); }

  // The order of the next three members matters: trace refers into loop_ and enc_ is built on
  // trace. Destruction runs the other way, so the encoder goes before the loop.
  EventLoop loop_{TimeMode::Virtual, 60};
  Trace& trace = loop_.trace();
  PngEncoder enc_{trace};
  std::vector<int> progress_;
  int total_ = 0;
  std::vector<std::string> events_;
  std::vector<std::uint64_t> frames_;  // the frame of each progress and complete event
};

TEST_F(PngEncoderTest, EncodesInDeterministicSlices) {
  // The numbers expected below rest on this: 90 rows at 10 per slice make 9 progress events, plus
  // one complete event.
  ASSERT_EQ(PngEncoder::modelRowsPerSlice(kW, kMs), 10);
  const BitmapData src = test::makePicture(kW, kH);
  ASSERT_TRUE(enc_.start(src, kMs));
  EXPECT_TRUE(enc_.busy());
  EXPECT_TRUE(events_.empty());  // the work starts at the next frame
  // Twice the 10 frames the job needs, so an extra event after completion would be noticed.
  runFrames(20);

  EXPECT_EQ(progress_, (std::vector<int>{10, 20, 30, 40, 50, 60, 70, 80, 90}));
  EXPECT_EQ(total_, kH);
  ASSERT_EQ(events_.size(), 10u);
  EXPECT_EQ(events_.back(), "complete");
  EXPECT_EQ(std::count(events_.begin(), events_.end(), "complete"), 1);
  EXPECT_FALSE(enc_.busy());
  // A slice a frame, and the completion in a frame of its own, after the one that spent its budget.
  for (std::size_t i = 1; i < frames_.size(); ++i) EXPECT_EQ(frames_[i], frames_[i - 1] + 1) << i;

  auto back = decodePng(enc_.bytes(), trace);
  ASSERT_TRUE(back);
  EXPECT_TRUE(test::samePixels(*back, src));
  std::vector<std::uint8_t> oneShot;
  ASSERT_TRUE(encodePng(src, oneShot, trace));
  EXPECT_EQ(enc_.bytes(), oneShot);  // same settings as the one-shot encoder
}

TEST_F(PngEncoderTest, CopiesTheBitmapAtStart) {
  BitmapData src = test::makePicture(kW, kH);
  const BitmapData original = src;
  ASSERT_TRUE(enc_.start(src, kMs));
  // Two frames are well short of the nine slices, so the source changes while rows are still
  // waiting to be encoded.
  runFrames(2);
  src.fill(0xFF00FF00);  // mid-encode, too
  runFrames(20);
  ASSERT_EQ(events_.back(), "complete");
  auto back = decodePng(enc_.bytes(), trace);
  ASSERT_TRUE(back);
  EXPECT_TRUE(test::samePixels(*back, original));
}

TEST_F(PngEncoderTest, NoEventsAfterCancel) {
  ASSERT_TRUE(enc_.start(test::makePicture(kW, kH), kMs));
  runFrames(3);
  enc_.cancel();
  EXPECT_FALSE(enc_.busy());
  // A copy and not a reference, so that events arriving after the cancel make the two lists
  // differ.
  const auto seen = events_;
  runFrames(20);
  EXPECT_EQ(events_, seen);
  // Cancelling also throws away the part already encoded.
  EXPECT_TRUE(enc_.bytes().empty());
}

TEST_F(PngEncoderTest, CancelFromAProgressListenerStopsAtOnce) {
  // Runs in addition to the fixture's progress listener, which records the single event expected
  // below.
  enc_.addEventListener(ev::kProgress, [this](Event&) { enc_.cancel(); });
  ASSERT_TRUE(enc_.start(test::makePicture(kW, kH), kMs));
  runFrames(20);
  EXPECT_EQ(events_, std::vector<std::string>{"progress"});
}

TEST_F(PngEncoderTest, OneJobAtATime) {
  const BitmapData src = test::makePicture(kW, kH);
  ASSERT_TRUE(enc_.start(src, kMs));
  EXPECT_FALSE(enc_.start(src, kMs));
  runFrames(20);
  EXPECT_TRUE(enc_.start(src, kMs));  // free again once complete
}

TEST_F(PngEncoderTest, RefusesBadStarts) {
  EXPECT_FALSE(enc_.start(BitmapData(0, 0), kMs));
  // A budget of 0 ms is refused even though the picture is valid.
  EXPECT_FALSE(enc_.start(test::makePicture(4, 4), 0));
  EXPECT_FALSE(enc_.busy());
  runFrames(2);
  EXPECT_TRUE(events_.empty());
}

TEST_F(PngEncoderTest, EncoderDestroyedByItsListener) {
  auto enc = std::make_unique<PngEncoder>(trace);
  int calls = 0;
  enc->addEventListener(ev::kProgress, [&](Event&) {
    ++calls;
    // The encoder dies while it is still delivering this event, so neither the delivery nor the
    // slice that caused it may touch the encoder's members afterwards.
    enc.reset();
  });
  ASSERT_TRUE(enc->start(test::makePicture(kW, kH), kMs));
  runFrames(20);
  EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace frk

namespace frk {
namespace {

TEST(PngEncoderRealTime, MeasuredSlicesGiveTheSameFile) {
  // How many slices there are depends on the machine's speed, which is why only a lower bound of
  // one is checked.
  EventLoop loop(TimeMode::Real, 240);
  Trace& trace = loop.trace();
  PngEncoder enc(trace);
  int slices = 0;
  bool complete = false;
  enc.addEventListener(ev::kProgress, [&](Event&) { ++slices; });
  enc.addEventListener(ev::kComplete, [&](Event&) { complete = true; });
  const BitmapData src = test::makePicture(300, 200);
  ASSERT_TRUE(enc.start(src, 0.2));
  // The guard turns an encoder that never completes into a failed assertion below instead of an
  // endless loop.
  for (int guard = 0; !complete && guard < 100000; ++guard) {
    // The result is the wait in milliseconds until more work is due; it is slept through only
    // while the job is unfinished.
    const double wait = loop.runDue();
    if (!complete && wait > 0) std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(wait));
  }
  ASSERT_TRUE(complete);
  EXPECT_GE(slices, 1);
  std::vector<std::uint8_t> oneShot;
  ASSERT_TRUE(encodePng(src, oneShot, trace));
  EXPECT_EQ(enc.bytes(), oneShot);
}

}  // namespace
}  // namespace frk
