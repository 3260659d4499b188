/*
 * Lays out text fields with Pango, renders them and measures where the ink lands, since exact
 * glyph pixels depend on the fonts of the machine. Position tests draw on a white stage and
 * compare the bounds or the number of non-white pixels with the field's box and its measured
 * extent. Font tests ask the layout itself which family was picked or whether glyphs are missing,
 * without rendering. Fonts are set up once per suite, before its first field is laid out.
 */
#include <gtest/gtest.h>
#include <pango/pango.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "platform/display/text_field.h"
#include "platform/loop/trace.h"
#include "platform/render/fonts.h"
#include "platform/render/text_layout.h"
#include "render_fixture.h"
#include "tests/support/temp_dir.h"

namespace frk::testing {
namespace {

// The start values are an empty range turned inside out, so the first pixel found sets all four
// bounds. With a count of 0 the bounds mean nothing and only the count should be read.
struct Ink {
  int minX = 1 << 20, maxX = -1, minY = 1 << 20, maxY = -1, count = 0;
};

// Pixels that differ from white inside [x0, x1) x [y0, y1).
Ink inkIn(const BitmapData& bd, int x0, int y0, int x1, int y1) {
  Ink ink;
  // The area is clipped to the bitmap, so a caller may pass one that reaches past its edges. Both
  // maxima are inclusive, unlike x1 and y1.
  for (int y = std::max(0, y0); y < std::min(bd.height(), y1); ++y)
    for (int x = std::max(0, x0); x < std::min(bd.width(), x1); ++x)
      if (bd.getPixel32(x, y) != 0xFFFFFFFF) {
        ink.minX = std::min(ink.minX, x), ink.maxX = std::max(ink.maxX, x);
        ink.minY = std::min(ink.minY, y), ink.maxY = std::max(ink.maxY, y);
        ++ink.count;
      }
  return ink;
}

class TextRenderTest : public RenderTest {
 protected:
  TextRenderTest() : RenderTest(240, 100) {}
  // GoogleTest calls this once for each suite, and DeviceFontCoverage inherits it, so
  // fonts::init() can run more than once in the same process.
  static void SetUpTestSuite() {
    // The app's copies are not installed for tests; the system faces stand in.
    Trace setUp;
    fonts::init({std::string(FRK_ASSETS_DIR) + "/fonts/Comfortaa-Regular.ttf",
                 std::string(FRK_ASSETS_DIR) + "/fonts/Comfortaa-Bold.ttf"},
                setUp);
  }

  // With `embed` false the field is laid out in a device font, with true in the embedded family.
  // The format is set before the text, though tests may change it afterwards.
  TextFieldPtr field(const std::string& s, double size = 20, bool embed = false) {
    auto t = TextField::create(textLayout);
    TextFormat f;
    f.size = size;
    t->setFormat(f);
    t->setEmbedFonts(embed);
    t->setText(s);
    return t;
  }

  // The family of the font Pango picked for the first run of the field's text.
  std::string familyUsed(const TextField& f) {
    // The line belongs to the layout and must not be freed here. A line without text has no runs,
    // which gives an empty family.
    PangoLayoutLine* line = pango_layout_get_line_readonly(textLayout.layoutFor(f), 0);
    if (!line || !line->runs) return {};
    auto* run = static_cast<PangoGlyphItem*>(line->runs->data);
    PangoFontDescription* d = pango_font_describe(run->item->analysis.font);
    // The name is owned by the description, so it is copied into a string before the description
    // is freed.
    std::string family = pango_font_description_get_family(d);
    pango_font_description_free(d);
    return family;
  }
};

TEST_F(TextRenderTest, TextIsDrawnInsideItsBox) {
  auto t = field("Hello");
  t->setPosition(10, 10);
  t->setBoxSize(150, 40);
  stage->addChild(t);
  render();
  // The box covers x 10 to 160 and y 10 to 50. A floor of 30 pixels shows that something was drawn
  // without tying the test to one typeface; the strips above, below and to the right must stay
  // clean.
  EXPECT_GT(inkIn(out, 10, 10, 160, 50).count, 30);
  EXPECT_EQ(inkIn(out, 0, 0, 240, 10).count + inkIn(out, 0, 50, 240, 100).count, 0);
  EXPECT_EQ(inkIn(out, 160, 0, 240, 100).count, 0);
}

TEST_F(TextRenderTest, BackgroundFillsTheBox) {
  // Empty text leaves no glyphs over the corners that are checked, and shows that the background
  // does not depend on there being text.
  auto t = field("");
  t->setBoxSize(50, 20);
  t->setBackground(true, 0xFF0000FF);
  stage->addChild(t);
  render();
  EXPECT_THAT(px(1, 1), IsColor(0xFF0000FF));
  EXPECT_THAT(px(49, 19), IsColor(0xFF0000FF));
  EXPECT_THAT(px(51, 21), IsColor(0xFFFFFFFF));
}

// The measured extent is what gets drawn, at any scale.
TEST_F(TextRenderTest, AutoSizedBoxFitsTheDrawnText) {
  auto t = field("Hello world");
  t->setAutoSize(AutoSize::Left);
  stage->addChild(t);
  const TextExtent e = t->textExtent();
  EXPECT_DOUBLE_EQ(t->boxWidth(), e.width + 2 * TextField::kGutter);
  EXPECT_DOUBLE_EQ(t->boxHeight(), e.height + 2 * TextField::kGutter);
  // The text begins 2 pixels into the box, so its ink may reach 2 plus the extent, with 1 more for
  // soft edges. The 0.8 floor catches an extent measured far wider than what is drawn.
  render();
  const Ink one = inkIn(out, 0, 0, 240, 100);
  EXPECT_GE(one.minX, 1);
  EXPECT_LE(one.maxX, 2 + e.width + 1);
  EXPECT_GE(one.maxX - one.minX, 0.8 * e.width);
  EXPECT_LE(one.maxY, 2 + e.height + 1);

  // The target doubles along with the scale, or the enlarged text could be cut off. The ink should
  // then lie at twice its earlier place, within 3 pixels.
  out = BitmapData(480, 200);
  render(2.0);
  const Ink two = inkIn(out, 0, 0, 480, 200);
  EXPECT_NEAR(two.maxX, 2 * one.maxX, 3);
  EXPECT_NEAR(two.minX, 2 * one.minX, 3);
}

TEST_F(TextRenderTest, AlignmentPlacesTextInTheBox) {
  for (TextAlign align : {TextAlign::Center, TextAlign::Right}) {
    auto t = field("Hi");
    TextFormat f = t->format();
    f.align = align;
    t->setFormat(f);
    t->setBoxSize(200, 40);
    // Both alignments share one stage, so the field of the earlier round has to go or its ink
    // would widen the bounds. Centred ink is expected around 200 / 2 = 100, right-aligned ink to
    // end 2 pixels short of the box, at 198.
    stage->removeChildren();
    stage->addChild(t);
    render();
    const Ink ink = inkIn(out, 0, 0, 240, 100);
    if (align == TextAlign::Center) EXPECT_NEAR((ink.minX + ink.maxX) / 2.0, 100, 3);
    else EXPECT_NEAR(ink.maxX, 198, 3);
  }
}

TEST_F(TextRenderTest, WordWrapBreaksInsideTheBox) {
  auto single = field("one", 16);
  auto t = field("one two three four five", 16);
  t->setWordWrap(true);
  t->setAutoSize(AutoSize::Left);
  // With wrapping on, auto-sizing keeps the width of 80 and replaces only the height, so the 10
  // given here does not last. A height of more than 1.9 single lines means that the text broke at
  // least once.
  t->setBoxSize(80, 10);
  EXPECT_LE(t->textWidth(), 80 - 2 * TextField::kGutter);
  EXPECT_GT(t->textHeight(), 1.9 * single->textHeight());
  EXPECT_DOUBLE_EQ(t->boxWidth(), 80);
  EXPECT_DOUBLE_EQ(t->boxHeight(), t->textHeight() + 2 * TextField::kGutter);
  stage->addChild(t);
  render();
  EXPECT_EQ(inkIn(out, 80, 0, 240, 100).count, 0);
  EXPECT_GT(inkIn(out, 0, 0, 80, 100).maxY, single->textHeight());
}

class DeviceFontCoverage : public TextRenderTest, public ::testing::WithParamInterface<const char*> {};

// Pango counts a glyph as unknown when no font it can reach has the character, so this passes only
// where the system has fonts for all the scripts listed.
TEST_P(DeviceFontCoverage, EveryGlyphIsFound) {
  auto t = field(GetParam());
  EXPECT_EQ(pango_layout_get_unknown_glyphs_count(textLayout.layoutFor(*t)), 0);
  EXPECT_GT(t->textWidth(), 0);
}

INSTANTIATE_TEST_SUITE_P(Scripts, DeviceFontCoverage,
                         ::testing::Values("Hello", "Привет", "更多应用程序", "より多くのアプリケーション",
                                           "더 많은 애플 리케이션"));

TEST_F(TextRenderTest, EmbeddedFontsUseComfortaa) {
  EXPECT_EQ(fonts::embeddedFamily(), "Comfortaa");
  auto t = field("MyFont text", 20, true);
  EXPECT_EQ(familyUsed(*t), "Comfortaa");
  // Bold comes from a font file of its own, so it is checked separately that asking for it does
  // not fall back to another family.
  TextFormat bold = t->format();
  bold.bold = true;
  t->setFormat(bold);
  EXPECT_EQ(familyUsed(*t), "Comfortaa");
  auto device = field("Arial text");
  EXPECT_NE(familyUsed(*device), "Comfortaa");
}

TEST_F(TextRenderTest, UnusableFontFilesAreTracedAndSkipped) {
  const test::TempDir dir;  // of this run's own, so parallel runs never remove each other's
  const std::string corrupt = (dir / "Broken.ttf").string();
  std::ofstream(corrupt) << "not a font at all";
  std::string log;
  auto previous = trace.setSink([&](std::string_view l) { log += std::string(l) + "\n"; });
  // This call comes after the suite's own setup and brings no usable font. The last check shows
  // that the faces added earlier still serve embedded text.
  fonts::init({(dir / "Missing.ttf").string(), corrupt}, trace);
  trace.setSink(previous);
  EXPECT_THAT(log, ::testing::HasSubstr("Missing.ttf"));
  EXPECT_THAT(log, ::testing::HasSubstr("Broken.ttf is not a readable font"));
  EXPECT_EQ(familyUsed(*field("still fine", 20, true)), "Comfortaa");
}

TEST_F(TextRenderTest, InvalidUtf8IsTracedAndStillLaidOut) {
  std::string log;
  auto previous = trace.setSink([&](std::string_view l) { log += l; });
  // 0xC3 opens a two-byte sequence, but 0x28 is an ordinary bracket and no continuation byte. The
  // width is asked for while the sink is still in place, so that a message written during layout
  // is caught as well.
  auto t = field("bad \xC3\x28 bytes");
  const double w = t->textWidth();
  trace.setSink(previous);
  EXPECT_GT(w, 0);
  EXPECT_THAT(log, ::testing::HasSubstr("not valid UTF-8"));
}

}  // namespace
}  // namespace frk::testing
