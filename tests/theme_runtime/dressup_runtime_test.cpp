/*
 * Opens themes in a ThemeRig, feeds them taps, presses and pinches, and reads back button places,
 * stage scale and position, visible items and saved pictures. The layout suite runs over the rows
 * not marked legacy at two screen sizes, while the later tests pick rows by prefix and count on a
 * 1080 x 1920 screen when they give the rig no size. Every test builds its own rig, so no look,
 * zoom or gallery carries over from one to the next. A save goes on over later frames of the loop,
 * so a test has to advance the loop before it looks in the gallery.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>

#include "platform/input/tree_path.h"
#include "platform/loop/trace.h"
#include "platform/render/draw.h"
#include "platform/services/png_codec.h"
#include "platform/services/png_encoder.h"
#include "tests/theme_runtime/theme_rig.h"
#include "themes/theme_registry.h"

using namespace frk;
using namespace frk::theme;
using frk::theme_test::ThemeRig;

namespace {
std::vector<const ThemeRow*> runtimeRows() {
  std::vector<const ThemeRow*> rows;
  // The loop variable must stay a reference: the pointers kept are to the registry's rows, and a
  // by-value copy would leave them dangling.
  for (const auto& r : allRows())
    if (!r.legacy) rows.push_back(&r);
  return rows;
}
}  // namespace

// The parameter pairs a row with a screen width and height; Combine below runs every such row at
// both sizes.
class LayoutOfEveryRow : public ::testing::TestWithParam<std::tuple<const ThemeRow*, std::pair<double, double>>> {};

TEST_P(LayoutOfEveryRow, ButtonsAreSquaresInTheirColumnsAndControlsInTheirPlaces) {
  const ThemeRow& row = *std::get<0>(GetParam());
  const auto [W, H] = std::get<1>(GetParam());
  ThemeRig rig(row, W, H);
  // A margin is a third of a button's side, and the right column starts a side and a margin in
  // from the right edge. At 1080 x 1920 the side is 153.6, left is 51.2 and right is 1080 - 204.8
  // = 875.2.
  const double side = 0.08 * H, left = side / 3, right = W - 4 * side / 3;
  // The ASSERT inside returns from the lambda only, so a missing button fails the test but the
  // remaining buttons are still checked.
  auto expectAt = [&](const std::string& name, double x, double y) {
    auto b = rig.child(name);
    ASSERT_TRUE(b) << name;
    EXPECT_NEAR(b->x(), x, 1e-6) << row.prefix << " " << name;
    EXPECT_NEAR(b->y(), y, 1e-6) << row.prefix << " " << name;
    EXPECT_NEAR(b->width(), side, 1e-6) << row.prefix << " " << name;
    EXPECT_NEAR(b->height(), side, 1e-6) << row.prefix << " " << name;
  };
  if (row.layout == Layout::RowPaired) {
    for (std::size_t k = 0; k < row.categories.size(); ++k) {
      // In this layout the place follows from category order alone: the first six go down the
      // left, the rest start again at the top right. Category 8 gets r = 2, so at height 1920 it
      // stands at y = 288 + 2 * 230.4 = 748.8, level with category 2.
      const std::size_t r = k < 6 ? k : k - 6;
      expectAt(row.categories[k].button, k < 6 ? left : right, 0.15 * H + 0.12 * H * double(r));
    }
  } else {
    for (std::size_t k = 0; k < row.leftColumn.size(); ++k)
      expectAt(row.leftColumn[k], left, 0.15 * H + 0.12 * H * double(k));
    for (std::size_t k = 0; k < row.rightColumn.size(); ++k)
      expectAt(row.rightColumn[k], right, 0.15 * H + 0.12 * H * double(k));
  }
  // The row-paired layout and the column layout agree for the same columns.
  auto hide = rig.child("btnhide");
  EXPECT_NEAR(hide->height(), 0.04 * H, 1e-6);
  EXPECT_NEAR(hide->y(), 0.94 * H, 1e-6);
  EXPECT_NEAR(hide->x(), left, 1e-6);
  EXPECT_FALSE(rig.child("btnshow")->visible());
  auto save = rig.child(row.saveButton);
  EXPECT_NEAR(save->height(), 0.07 * H, 1e-6);
  // The button's width is read back from the clip because only its height is fixed by the screen;
  // its right edge keeps the same margin as the right column.
  EXPECT_NEAR(save->x(), W - (left + save->width()), 1e-6);
  EXPECT_NEAR(save->y(), 0.02 * H, 1e-6);
  EXPECT_NEAR(rig.child("savingView")->width(), W, 1e-6);
  EXPECT_NEAR(rig.child("savingLabel")->width(), 0.2 * W, 1e-6);
  EXPECT_FALSE(rig.child("savingView")->visible());
  // The width fit: the stage is the fit factor times the visible width wide.
  EXPECT_NEAR(rig.zoomall()->width(), row.fitFactor * W, 1e-6);
  // The fit has to be already applied when the theme opens, not just worked out.
  EXPECT_DOUBLE_EQ(rig.doc().fitScale(), rig.zoomall()->scaleX());
}

INSTANTIATE_TEST_SUITE_P(Rows, LayoutOfEveryRow,
                         ::testing::Combine(::testing::ValuesIn(runtimeRows()),
                                            ::testing::Values(std::make_pair(1080.0, 1920.0),
                                                              std::make_pair(720.0, 1280.0))),
                         [](const auto& info) {
                           // Test names have to be unique within the suite; the width alone is
                           // enough to tell the two screen sizes apart.
                           return std::get<0>(info.param)->prefix + "_" +
                                  std::to_string(int(std::get<1>(info.param).first));
                         });

TEST(RowPaired, BestFriendsAt1080x1920MatchTheirRowTables) {
  ThemeRig rig(*rowByPrefix("dfbirthday"));
  struct Case {
    const char* button;
    double x, y;
  };
  // The rows start at 0.15 * 1920 = 288 and are 0.12 * 1920 = 230.4 apart, so 518.4 is the second
  // row, 1209.6 the fifth and 1440 the sixth.
  for (const Case& c : {Case{"btnhair", 51.2, 288}, Case{"btnhairg", 875.2, 288}, Case{"btntop", 875.2, 518.4},
                        Case{"btnearrings", 51.2, 1440}, Case{"btnbracelet", 875.2, 1209.6}}) {
    EXPECT_NEAR(rig.child(c.button)->x(), c.x, 1e-6) << c.button;
    EXPECT_NEAR(rig.child(c.button)->y(), c.y, 1e-6) << c.button;
  }
}

// Columns that do not follow category order: each button stands at its own place and a tap there
// cycles its own category.
TEST(Columns, ButtonsOutOfCategoryOrderStandAtTheirPlacesAndCycleTheirOwnCategory) {
  struct Case {
    const char* prefix;
    bool left;
    int place;  // from 1 at the top
    const char* word;
  };
  for (const Case& c :
       {Case{"dkigirlplaying", false, 2, "shoes"}, Case{"dkigirlplaying", false, 3, "glasses"},
        Case{"dkdate", true, 2, "dress"}, Case{"dkdate", true, 5, "shoes"}, Case{"dkdate", true, 4, "bracelet"},
        Case{"dkdate", false, 4, "boybracelet"}, Case{"dkdate", false, 5, "boyshoes"}, Case{"dpcat", true, 5, "tail"},
        Case{"dpcat", false, 1, "hat"}, Case{"dpcat", false, 2, "bracelet"}, Case{"dpcat", false, 4, "shoes"},
        Case{"dpcow", true, 1, "glasses"}, Case{"dpcow", true, 2, "top"}, Case{"dpcow", false, 1, "hat"},
        Case{"dprfairytale", true, 4, "object"}, Case{"dprfairytale", false, 2, "earrings"},
        Case{"dprfairytale", false, 3, "necklace"}, Case{"dkiprince", false, 2, "shoes"},
        Case{"dkbeach", true, 6, "bracelet"}}) {
    const ThemeRow& row = *rowByPrefix(c.prefix);
    // A new rig per case starts all indices at 0, which the checks on the other categories below
    // rely on.
    ThemeRig rig(row);
    const double side = 0.08 * 1920, x = c.left ? side / 3 : 1080 - 4 * side / 3,
                 y = 0.15 * 1920 + 0.12 * 1920 * (c.place - 1);
    auto button = rig.child("btn" + std::string(c.word));
    EXPECT_NEAR(button->x(), x, 1e-6) << c.prefix << " " << c.word;
    EXPECT_NEAR(button->y(), y, 1e-6) << c.prefix << " " << c.word;
    // The tap goes to the middle of the computed square rather than to the button by name, so it
    // also shows that the button can be hit at that place.
    rig.tap({x + side / 2, y + side / 2});
    const std::size_t k = std::size_t(row.categoryIndex(c.word));
    EXPECT_EQ(rig.doc().core().index(k), 1u) << c.prefix << " " << c.word;
    for (std::size_t other = 0; other < row.categories.size(); ++other) {
      if (other == k) continue;
      EXPECT_EQ(rig.doc().core().index(other), 0u) << c.prefix << " " << row.categories[other].word;
    }
  }
  // Beside the prince's third left button there is none on the right.
  const ThemeRow& prince = *rowByPrefix("dkiprince");
  EXPECT_EQ(prince.rightColumn.size(), 2u);
}

TEST(Cycling, TapsOnButtonsCycleAndTheCleanViewHidesButtonsOnly) {
  ThemeRig rig(*rowByPrefix("darockstar"));
  auto stage = std::dynamic_pointer_cast<Container>(rig.zoomall());
  for (int i = 0; i < 5; ++i) rig.tapOn("btnstocking");
  EXPECT_TRUE(stage->childByName("stocking1")->visible());  // five taps on a list of five
  rig.tapOn("btnhair");
  EXPECT_TRUE(stage->childByName("hair2")->visible());

  rig.tapOn("btnhide");
  EXPECT_FALSE(rig.child("btnhide")->visible());
  EXPECT_TRUE(rig.child("btnshow")->visible());
  EXPECT_FALSE(rig.child("btnhair")->visible());
  EXPECT_TRUE(rig.child("btnsave")->visible());
  rig.tapOn("btnshow");
  EXPECT_TRUE(rig.child("btnhair")->visible());
  EXPECT_TRUE(stage->childByName("hair2")->visible());
  // The stocking list has wrapped round to 0, so the 1 left here is the hair's: hiding and showing
  // the buttons did not reset the look.
  EXPECT_EQ(rig.doc().core().index(0), 1u);
}

TEST(Zoom, ScaleStaysBetweenTheFitAndTheCapAndClosingLandsExactlyOnTheFit) {
  ThemeRig rig(*rowByPrefix("darockstar"));
  const double fit = rig.doc().fitScale();
  auto z = rig.zoomall();
  rig.pinch(10, {540, 960});
  EXPECT_DOUBLE_EQ(z->scaleX(), 3);
  rig.pinch(10, {540, 960});
  EXPECT_DOUBLE_EQ(z->scaleX(), 3);
  // Seven steps of 0.91 bring the scale from 3 to about 1.55 with rounding error in it, and the
  // halvings then run into the lower limit. The limit has to put in the fit value itself for the
  // exact comparison below to hold.
  for (int i = 0; i < 7; ++i) rig.pinch(0.91, {300, 700});  // drift of many small steps
  for (int i = 0; i < 20; ++i) rig.pinch(0.5, {300, 700});
  EXPECT_EQ(z->scaleX(), fit);  // exactly: the pan test compares against it
  // Bad input changes nothing.
  const double x = z->x(), y = z->y(), s = z->scaleX();
  // NaN needs its own case because every ordered comparison with it is false, so a plain range
  // check can let it through. The line after the loop pairs a good factor with a bad centre.
  for (double bad : {0.0, -1.0, std::nan(""), double(INFINITY)}) rig.pinch(bad, {540, 960});
  rig.pinch(2, {std::nan(""), 10});
  EXPECT_EQ(z->scaleX(), s);
  EXPECT_EQ(z->x(), x);
  // Nor does a pinch while the stage has no size to fit against.
  for (const auto& [w, h] : {std::pair{0.0, 1920.0}, std::pair{1080.0, 0.0}, std::pair{0.0, 0.0}}) {
    rig.stage().setStageSize(w, h);
    rig.pinch(2, {540, 960});
    EXPECT_EQ(z->scaleX(), s) << w << " x " << h;
    EXPECT_EQ(z->x(), x) << w << " x " << h;
    EXPECT_EQ(z->y(), y) << w << " x " << h;
  }
}

TEST(Zoom, EdgePushKeepsTheStageOverTheScreen) {
  ThemeRig rig(*rowByPrefix("darockstar"));
  auto z = rig.zoomall();
  rig.pinch(2, {100, 100});
  // Zooming about a point near the top left leaves the origin where it was (0, 0) or pushes it back.
  EXPECT_LE(z->x(), 0);
  // The lower bound lets the right edge fall short of the screen by less than one 0.1 step. A
  // stage 2160 wide may go to about x = -1080.1; for one narrower than the screen the min keeps
  // the bound near -0.1.
  EXPECT_GT(z->x(), -0.1 - 1e-9 + std::min(0.0, 1080 - z->width()));
  rig.pinch(1.2, {1000, 1800});
  const double w = z->width(), h = z->height();
  // The stage covers the screen to within a push step on every edge.
  EXPECT_LE(z->x(), 1e-9);
  EXPECT_LE(z->y(), 1e-9);
  EXPECT_GE(z->x() + w, 1080 - 1e-9);
  // A stage lower than the screen cannot cover it, so the shortfall is allowed for: with h = 1800
  // the bottom edge only has to reach 1800.
  EXPECT_GE(z->y() + h, 1920 - 1e-9 - (h < 1920 ? 1920 - h : 0));
  EXPECT_LT(1080 - (z->x() + w), 0.1 + 1e-9);
}

TEST(Zoom, EdgePushFromFarAwayEndsWithinAStepOfTheEdge) {
  // Near 1e20 neighbouring doubles are 16384 apart, so taking off 0.1 at a time would never change
  // the position. The push back has to cope with such distances and still finish.
  for (const Point far : {Point{1e20, 1e20}, Point{-1e18, -1e18}, Point{1e5, -1e17}}) {
    ThemeRig rig(*rowByPrefix("darockstar"));
    auto z = rig.zoomall();
    rig.pinch(2, {540, 960});
    z->setPosition(far.x, far.y);
    rig.pinch(1.1, {540, 960});
    const double w = z->width(), h = z->height();
    // The bounds below can only hold together if the stage is larger than the screen both ways, so
    // that is made sure of first.
    ASSERT_GT(w, 1080);
    ASSERT_GT(h, 1920);
    // Pushed back to cover the screen, by less than a step past the edge it came from.
    EXPECT_LE(z->x(), 1e-9) << far.x;
    EXPECT_GE(z->x() + w, 1080 - 1e-9) << far.x;
    // The edge that counts depends on the side the stage came from: from the right, x ends between
    // -0.1 and 0; from the left, the right edge ends between 1080 and 1080.1.
    EXPECT_LT(far.x > 0 ? -z->x() : z->x() + w - 1080, 0.1 + 1e-9) << far.x;
    EXPECT_LE(z->y(), 1e-9) << far.y;
    EXPECT_GE(z->y() + h, 1920 - 1e-9) << far.y;
    EXPECT_LT(far.y > 0 ? -z->y() : z->y() + h - 1920, 0.1 + 1e-9) << far.y;
  }
}

TEST(Pan, OnlyWhileZoomedAndWithinTheStage) {
  ThemeRig rig(*rowByPrefix("darockstar"));
  auto z = rig.zoomall();
  const Point start{z->x(), z->y()};
  // At the fit scale a press drags nothing.
  rig.input().pointerDown(0, {500, 900});
  rig.input().pointerMove(0, {600, 1100});
  rig.input().pointerUp(0, {600, 1100});
  EXPECT_EQ(z->x(), start.x);
  EXPECT_EQ(z->y(), start.y);

  rig.pinch(2, {540, 960});
  rig.input().pointerDown(0, {540, 960});
  rig.input().pointerMove(0, {5000, 5000});  // far right and down: the left/top edge stops at 0
  EXPECT_DOUBLE_EQ(z->x(), 0);
  EXPECT_DOUBLE_EQ(z->y(), 0);
  // The same press goes on from the limit it has just hit, so both ends of the range are tried in
  // one drag.
  rig.input().pointerMove(0, {-5000, -5000});
  EXPECT_NEAR(z->x(), 1080 - z->width(), 1e-9);
  // The min covers a stage lower than the screen, which has no room to move up and stays at 0.
  EXPECT_NEAR(z->y(), std::min(0.0, 1920 - z->height()), 1e-9);
  rig.input().pointerUp(0, {-5000, -5000});
  EXPECT_EQ(rig.input().dragging(), nullptr);
}

TEST(DoubleTap, FitsAtFactorOneToTheOriginEvenWhereTheFitFactorDiffers) {
  ThemeRig rig(*rowByPrefix("dffairy"));
  auto z = rig.zoomall();
  const double fit = rig.doc().fitScale();
  // This row's fit is 1.01 of the screen, 1090.8 wide, so a double tap that lands on 1080 cannot
  // be mistaken for a return to the fit.
  EXPECT_NEAR(z->width(), 1.01 * 1080, 1e-6);
  rig.pinch(2, {540, 960});
  rig.loop().advance(500);
  rig.tap({540, 960});
  rig.loop().advance(100);
  rig.tap({540, 960});
  EXPECT_NEAR(z->width(), 1080, 1e-6);
  EXPECT_EQ(z->x(), 0);
  EXPECT_EQ(z->y(), 0);
  EXPECT_NE(z->scaleX(), fit);  // below the pinch minimum: a press pans it now
  // Halving a scale that is already below the lower limit makes the stage larger: the limit lifts
  // it from 1080 to 1090.8 wide.
  rig.pinch(0.5, {540, 960});   // closing fingers still bring it back to the 1.01 fit
  EXPECT_EQ(z->scaleX(), fit);
}

namespace {
// The picture the gallery added last, decoded. Its numbers are zero-padded, so the newest name sorts last.
BitmapDataPtr lastPicture(ThemeRig& rig) {
  // With an empty gallery the path stays empty and there are no bytes to decode, so callers assert
  // the picture count first.
  std::filesystem::path file;
  for (const auto& e : std::filesystem::directory_iterator(rig.gallery().dir()))
    if (e.path() > file) file = e.path();
  // Binary mode matters: a text stream may translate line endings on some platforms and so damage
  // the PNG data.
  std::ifstream in(file, std::ios::binary);
  std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return decodePng(bytes, rig.trace());
}

// Pixels on a 7-pixel grid that differ between two full-screen pictures.
int samplesDiffering(const BitmapData& a, const BitmapData& b) {
  int differing = 0;
  // The grid gives 275 rows of 155 samples, 42625 in all, the last at (1078, 1918). The size is
  // fixed, so both pictures must be at least 1080 x 1920.
  for (int y = 0; y < 1920; y += 7)
    for (int x = 0; x < 1080; x += 7)
      if (a.getPixel32(x, y) != b.getPixel32(x, y)) ++differing;
  return differing;
}

void hideEverythingOnTheStage(ThemeRig& rig) {
  auto stage = std::dynamic_pointer_cast<Container>(rig.zoomall());
  // Only the direct children are hidden; the stage clip itself keeps its visibility, scale and
  // position.
  for (std::size_t i = 0; i < stage->numChildren(); ++i) stage->childAt(i)->setVisible(false);
}

// The trace lines written while it lives.
class TraceLines {
 public:
  // The sink holds `this`, so the object must stay where it was built and must go before the trace
  // does. Declaring it after the rig sees to that, as locals are destroyed in reverse order.
  explicit TraceLines(Trace& trace)
      : trace_(trace), previous_(trace.setSink([this](std::string_view l) { lines_.emplace_back(l); })) {}
  ~TraceLines() { trace_.setSink(previous_); }
  bool has(const std::string& line) const { return std::find(lines_.begin(), lines_.end(), line) != lines_.end(); }

 private:
  Trace& trace_;
  // Has to be declared before previous_: members are initialised in this order, and setting up
  // previous_ installs the sink that writes here.
  std::vector<std::string> lines_;
  TraceSink previous_;
};
}  // namespace

TEST(Save, ThePictureIsTheStageAtScaleOneOverTheCanvasFill) {
  ThemeRig rig(*rowByPrefix("darockstar"));
  rig.pinch(2, {540, 960});  // zoom and pan do not change the picture
  rig.tapOn("btnsave");
  EXPECT_TRUE(rig.child("savingView")->visible());
  EXPECT_TRUE(rig.doc().saving());
  rig.tapOn("btnsave");  // ignored while encoding
  rig.loop().advance(2000);
  EXPECT_FALSE(rig.child("savingView")->visible());
  ASSERT_EQ(rig.gallery().pictureCount(), 1u);

  BitmapData expected(1080, 1920, true, DressupDocumentClass::kCanvasFill);
  // The identity matrix draws the stage at scale one, although it stands zoomed on the screen at
  // this moment.
  drawInto(expected, *rig.zoomall(), rig.trace(), Matrix{});
  auto saved = lastPicture(rig);
  ASSERT_TRUE(saved);
  ASSERT_EQ(saved->width(), 1080);
  ASSERT_EQ(saved->height(), 1920);
  EXPECT_EQ(samplesDiffering(*saved, expected), 0);
  // This corner is off the sampling grid. Comparing it with a literal also pins the fill's value
  // and shows that its half-transparent alpha survives the encoding.
  EXPECT_EQ(saved->getPixel32(1079, 1919), 0x80FF9900u);  // beyond the stage: the fill
}

// The picture is the scene as it was at the tap, whatever changes while it is being made.
TEST(Save, ThePictureIsTheSceneAtTheTap) {
  ThemeRig rig(*rowByPrefix("darockstar"));
  rig.tapOn("btnsave");
  BitmapData expected(1080, 1920, true, DressupDocumentClass::kCanvasFill);
  drawInto(expected, *rig.zoomall(), rig.trace(), Matrix{});
  // The reference is drawn first, then the stage is emptied, and only then does the loop run on. A
  // snapshot taken any later than the tap would hold nothing but the fill.
  hideEverythingOnTheStage(rig);
  rig.loop().advance(2000);
  ASSERT_EQ(rig.gallery().pictureCount(), 1u);
  auto saved = lastPicture(rig);
  ASSERT_TRUE(saved);
  EXPECT_EQ(samplesDiffering(*saved, expected), 0);
}

TEST(Save, EveryPictureStartsFromAFreshFill) {
  ThemeRig rig(*rowByPrefix("darockstar"));
  rig.tapOn("btnsave");
  rig.loop().advance(2000);
  ASSERT_EQ(rig.gallery().pictureCount(), 1u);
  auto first = lastPicture(rig);
  // A stage that draws nothing: whatever the second picture holds besides the fill was left over.
  hideEverythingOnTheStage(rig);
  rig.tapOn("btnsave");
  rig.loop().advance(2000);
  ASSERT_EQ(rig.gallery().pictureCount(), 2u);
  auto second = lastPicture(rig);
  ASSERT_TRUE(first && second);
  const BitmapData fill(1080, 1920, true, DressupDocumentClass::kCanvasFill);
  // Shows that the first picture had real content; without that, a clean second picture would
  // prove nothing about leftovers.
  EXPECT_GT(samplesDiffering(*first, fill), 1000);
  EXPECT_EQ(samplesDiffering(*second, fill), 0);
}

TEST(Save, AFailedEncodingSavesNothingAndTheNextTapSavesAgain) {
  ThemeRig rig(*rowByPrefix("darockstar"));
  TraceLines log(rig.trace());
  rig.tapOn("btnsave");
  PngEncoder* encoder = rig.doc().encoder();
  ASSERT_NE(encoder, nullptr);
  // Encoding need not have begun when the tap returns, so frames are run one by one until the
  // encoder is busy. The limit of 60 turns an encoder that never starts into a failed assertion
  // instead of an endless loop.
  for (int frame = 0; frame < 60 && !encoder->busy(); ++frame) rig.loop().advance(rig.loop().frameInterval());
  ASSERT_TRUE(encoder->busy());
  // As the encoder fails on a libpng error: the job is dropped, then the error is dispatched.
  encoder->cancel();
  ErrorEvent failed(ev::kError, "png encoder: encoding failed: out of memory");
  encoder->dispatchEvent(failed);
  EXPECT_TRUE(log.has("darockstar: encoding the snapshot failed; nothing is saved"));
  // A failure has to clear the saving state as well as the overlay: taps on the save button are
  // ignored while a save is running, so the retry below would do nothing otherwise.
  EXPECT_FALSE(rig.doc().saving());
  EXPECT_FALSE(rig.child("savingView")->visible());
  EXPECT_FALSE(rig.child("savingLabel")->visible());
  rig.loop().advance(2000);
  EXPECT_EQ(rig.gallery().pictureCount(), 0u);

  rig.tapOn("btnsave");
  EXPECT_TRUE(rig.doc().saving());
  rig.loop().advance(2000);
  EXPECT_FALSE(rig.doc().saving());
  EXPECT_EQ(rig.gallery().pictureCount(), 1u);
}

TEST(Unload, TakesEveryHookAndASaveInFlightAddsNothing) {
  ThemeRig rig(*rowByPrefix("darockstar"));
  auto z = rig.zoomall();
  // Two fingers over the stage moving apart (factor > 1) or together, then a desktop pinch the same way.
  auto pinchOverStage = [&](double factor) {
    rig.input().pointerDown(0, {440, 960});
    rig.input().pointerDown(1, {640, 960});
    rig.input().pointerMove(1, {440 + 200 * factor, 960});
    rig.input().pointerUp(1, {440 + 200 * factor, 960});
    rig.input().pointerUp(0, {440, 960});
    rig.input().pinch(GesturePhase::Began, factor, {540, 960});
    rig.input().pinch(GesturePhase::Ended, 1, {540, 960});
  };
  // Counted before any press, so that listeners the rig itself keeps on the stage are not taken
  // for ones left behind.
  const std::size_t before = rig.stage().listenerCount(ev::kTouchEnd);
  pinchOverStage(2);
  EXPECT_EQ(z->scaleX(), DressupDocumentClass::kZoomCap);
  rig.input().pointerDown(0, {540, 960});  // a press: a release listener on the stage and a drag
  EXPECT_GT(rig.stage().listenerCount(ev::kTouchEnd), before);
  EXPECT_NE(rig.input().dragging(), nullptr);
  rig.input().pointerUp(0, {540, 960});
  rig.tapOn("btnsave");
  // Unloading is made to happen at the worst moment, with a save running and a finger still down,
  // so the drag and the release listener both have to be taken back.
  rig.input().pointerDown(0, {540, 960});
  rig.unload();
  EXPECT_EQ(rig.input().dragging(), nullptr);
  EXPECT_EQ(rig.stage().listenerCount(ev::kTouchEnd), before);
  rig.input().pointerUp(0, {540, 960});
  rig.loop().advance(3000);
  EXPECT_EQ(rig.gallery().pictureCount(), 0u);
  for (const char* type : {ev::kTouchBegin, ev::kDoubleClick}) EXPECT_EQ(z->listenerCount(type), 0u) << type;
  // No recogniser is left behind: closing fingers over the stage no longer zoom it out. The overlay of
  // the save cut short is still up, so it is put aside to let the fingers land on the stage.
  rig.child("savingView")->setVisible(false);
  rig.child("savingLabel")->setVisible(false);
  // Without this check the test could pass merely because the fingers landed on something other
  // than the stage.
  ASSERT_TRUE(isWithin(rig.stage().hitTest({540, 960}).get(), z.get()));
  const double scale = z->scaleX(), x = z->x(), y = z->y();
  // The scale stood at the cap before unloading, so a recogniser still at work would have plenty
  // of room to shrink it.
  pinchOverStage(0.5);
  EXPECT_EQ(z->scaleX(), scale);
  EXPECT_EQ(z->x(), x);
  EXPECT_EQ(z->y(), y);
}

TEST(Reopen, AThemeStartsFromItsStartLookEveryTime) {
  const ThemeRow& row = *rowByPrefix("dacollege");
  ThemeRig rig(row);
  // Going to the next dress also takes off the top and the bottom, so reopening has to bring back
  // visibility as well as the indices.
  rig.tapOn("btndress");
  rig.tapOn("btnhair");
  rig.open(row);
  auto stage = std::dynamic_pointer_cast<Container>(rig.zoomall());
  for (const char* shown : {"hair1", "top1", "bottom1"}) EXPECT_TRUE(stage->childByName(shown)->visible()) << shown;
  for (const char* hidden : {"dress1", "dress2", "hair2"})
    EXPECT_FALSE(stage->childByName(hidden)->visible()) << hidden;
  for (std::size_t c = 0; c < row.categories.size(); ++c) EXPECT_EQ(rig.doc().core().index(c), 0u);
}

TEST(TimelineStop, TheFairyStaysOnItsFirstFrame) {
  ThemeRig rig(*rowByPrefix("dffairy"));
  // Frames count from 1, and a timeline still playing would have moved on during these ticks.
  for (int i = 0; i < 5; ++i) rig.stage().tickFrame();
  EXPECT_EQ(rig.root()->currentFrame(), 1);
}

TEST(Legacy, CyclesItsButtonsAndIgnoresGesturesLayoutAndFit) {
  const ThemeRow& row = legacyMermaidRow();
  ThemeRig rig(row);
  auto z = rig.zoomall();
  auto stage = std::dynamic_pointer_cast<Container>(z);
  EXPECT_EQ(z->scaleX(), 1);                // no fit
  EXPECT_EQ(rig.child("btnhair")->x(), 0);  // no layout: the editor's place
  // Ten taps here and six on the tiara go once round their lists, so each ends on its first item
  // again.
  for (int i = 0; i < 10; ++i) rig.tapOn("btntop");
  EXPECT_TRUE(stage->childByName("top1")->visible());
  for (int i = 0; i < 6; ++i) rig.tapOn("btntiara");
  EXPECT_TRUE(stage->childByName("tiara1")->visible());
  // From here on come the gestures that move the stage in the other themes: a double tap, a drag
  // and a desktop pinch. Here they must leave it at scale 1 and at the origin.
  rig.tap({450, 800});
  rig.loop().advance(100);
  rig.tap({450, 800});
  rig.input().pointerDown(0, {450, 800});
  rig.input().pointerMove(0, {900, 1200});
  rig.input().pointerUp(0, {900, 1200});
  rig.input().pinch(GesturePhase::Began, 2, {450, 800});
  rig.input().pinch(GesturePhase::Ended, 1, {450, 800});
  EXPECT_EQ(z->scaleX(), 1);
  EXPECT_EQ(z->x(), 0);
  EXPECT_EQ(z->y(), 0);
}

TEST(Columns, ButtonsOutOfCategoryOrderStandAtTheirPlacesAndStepTheirOwnCategory) {
  struct Case {
    const char* prefix;
    const char* category;
    bool left;
    int place;  // from 1 at the top
  };
  for (const Case& k : {Case{"dcbeach", "boyglasses", true, 2}, Case{"dcbeach", "boytop", true, 3},
                        Case{"dcbeach", "glasses", false, 2}, Case{"dcbeach", "sarong", false, 3},
                        Case{"dcbeach", "boytattoo", true, 6}, Case{"dgprincess", "dress", true, 2},
                        Case{"dgprincess", "earrings", true, 4}, Case{"dgprincess", "object", false, 2},
                        Case{"dgprincess", "skin", false, 4}, Case{"dgoffice", "top", false, 2},
                        Case{"dgoffice", "bottom", true, 2}, Case{"dcprinceandprincess", "boyshoes", true, 4},
                        Case{"dcprinceandprincess", "necklace", false, 6}, Case{"dgparty", "skin", true, 5}}) {
    const ThemeRow& row = *rowByPrefix(k.prefix);
    SCOPED_TRACE(std::string(k.prefix) + " " + k.category);
    ThemeRig rig(row);
    const std::string button = std::string("btn") + k.category;
    const double side = 0.08 * 1920;
    EXPECT_NEAR(rig.child(button)->x(), k.left ? side / 3 : 1080 - 4 * side / 3, 1e-6);
    // Place 1 is the top row, so place 6 stands at (0.15 + 0.6) * 1920 = 1440.
    EXPECT_NEAR(rig.child(button)->y(), (0.15 + 0.12 * (k.place - 1)) * 1920, 1e-6);
    rig.tapOn(button);
    for (std::size_t c = 0; c < row.categories.size(); ++c)
      EXPECT_EQ(rig.doc().core().index(c), row.categories[c].word == k.category ? 1u : 0u) << row.categories[c].word;
  }
}
