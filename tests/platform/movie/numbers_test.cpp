// How the writer stores numbers: each field rounded to its precision in short plain text, stable when
// written again; and files from before (ten decimals and more) still read exactly.

#include <gtest/gtest.h>

#include <cmath>

#include "platform/display/shape.h"
#include "platform/display/text_measurer.h"
#include "platform/loop/trace.h"
#include "platform/movie/movie.h"
#include "platform/movie/movie_numbers.h"
#include "platform/movie/movie_reader.h"
#include "platform/movie/movie_writer.h"

namespace frk {
namespace {

using P = NumberPrecision;

// The text serves twice, as the expected output and, parsed, as the value that the rounded number
// must equal.
struct NumberCase {
  double value;
  NumberPrecision precision;
  const char* text;
};

class MovieNumberText : public ::testing::TestWithParam<NumberCase> {};

TEST_P(MovieNumberText, IsRoundedShortAndReadsBackAsItsValue) {
  const auto& c = GetParam();
  EXPECT_EQ(movieNumberText(c.value, c.precision), c.text);
  // Both functions have to agree: movieNumber must give exactly the double that a reader gets from
  // the text, because comparisons of written and read trees depend on it.
  EXPECT_EQ(movieNumber(c.value, c.precision), std::stod(c.text));
}

// The cases show the decimals kept: two for a coordinate (-12.3456 gives -12.35), six for a scale,
// four for a fraction. Trailing zeros are dropped, and large values stay in plain digits. Only the
// exact precision may use an exponent.
INSTANTIATE_TEST_SUITE_P(
    Cases, MovieNumberText,
    ::testing::Values(NumberCase{281.1959594916, P::Coordinate, "281.2"},
                      NumberCase{55.67999999999999, P::Coordinate, "55.68"}, NumberCase{42.0, P::Coordinate, "42"},
                      NumberCase{-12.3456, P::Coordinate, "-12.35"},
                      NumberCase{-0.004, P::Coordinate, "0"},  // never "-0"
                      NumberCase{1e-7, P::Coordinate, "0"}, NumberCase{999999999.999, P::Coordinate, "1000000000"},
                      NumberCase{0.3333333333333333, P::Scale, "0.333333"}, NumberCase{1.0000004, P::Scale, "1"},
                      NumberCase{-29.99996, P::Angle, "-30"}, NumberCase{0.123456, P::Fraction, "0.1235"},
                      NumberCase{18.123456789, P::Exact, "18.123456789"}, NumberCase{1e-7, P::Exact, "1e-07"}));

TEST(MovieNumbers, WritingAValueReadBackGivesTheSameText) {
  // A fixed seed gives the same values on every run, so a failure can be repeated.
  std::uint32_t s = 12345;
  auto next = [&] {
    // Unsigned arithmetic wraps at 32 bits, which this generator relies on. Shifting out the low 8
    // bits leaves 24, and dividing by 2 to the 24th gives a number from 0 up to but not including
    // 1.
    s = s * 1664525u + 1013904223u;
    return (s >> 8) / double(1 << 24);
  };
  for (P p : {P::Coordinate, P::Scale, P::Angle, P::Fraction, P::Exact}) {
    for (int i = 0; i < 20000; ++i) {
      // The exponent runs from -3 to 8, so the values reach from tiny ones that round to 0 up to
      // about 50 million, with either sign.
      const double v = (next() - 0.5) * std::pow(10.0, int(next() * 12) - 3);
      const std::string text = movieNumberText(v, p);
      // Rounding a second time must change nothing, or a movie would drift a little each time it
      // is read and saved.
      ASSERT_EQ(movieNumberText(movieNumber(v, p), p), text) << v;
      if (p != P::Exact) {
        ASSERT_EQ(text.find('e'), std::string::npos) << text;
      }
    }
  }
}

TEST(MovieWriterNumbers, AreWrittenPerFieldAndLeftOutWhenTheyRoundToTheDefault) {
  MovieFile file;
  file.root = Clip::create();
  auto s = Shape::create();
  s->setPosition(281.1959594916, 1e-7);  // y rounds to the default 0
  s->setScaleX(0.3333333333333333);
  s->setScaleY(1.0000001);     // rounds to the default 1
  s->setRotation(-179.99999);  // rounds to -180, which a display object keeps as 180
  s->setAlpha(0.50004);
  s->fill(0xFF000000).moveTo(0.004, 18.8040405084).lineTo(-2.5, 300);
  file.root->addChild(s);
  // The whole text is compared, so this also fixes the order of the fields and the final line
  // break. Neither y nor scaleY appears, while 0.004 inside the path is still written as 0, since
  // a coordinate cannot be left out of its list.
  EXPECT_EQ(serializeMovie(file),
            R"({"format":"frockora-movie","version":1,"root":{"type":"clip","children":[{"type":"shape",)"
            R"("x":281.2,"scaleX":0.333333,"rotation":180,"alpha":0.5,"parts":[{"path":{"ops":"ML",)"
            R"("coords":[0,18.8,-2.5,300]},"fill":{"kind":"solid","color":"#FF000000"}}]}]}})"
            "\n");
}

TEST(MovieReaderNumbers, FilesWithLongerNumbersStillReadExactly) {
  const std::string text =
      R"({"format":"frockora-movie","version":1,"root":{"type":"clip","x":281.1959594916,"scaleX":0.3333333333333333,)"
      R"("children":[{"type":"shape","parts":[{"path":{"ops":"ML","coords":[55.67999999999999,1.0,2e-3,4]}}]}]}})";
  const ParseResult r = parseMovie(text);
  ASSERT_TRUE(r.description) << r.error;
  const LogicRegistry none;
  Trace trace;
  auto movie = instantiateMovie(r.description, {none, TextMeasurer::rough(), trace});
  // Exact equality is intended: rounding belongs to the writer, and the reader must keep every
  // digit it finds, so 281.1959594916 does not turn into 281.2.
  EXPECT_EQ(movie->root()->x(), 281.1959594916);
  EXPECT_EQ(movie->root()->scaleX(), 0.3333333333333333);
  auto shape = std::static_pointer_cast<Shape>(movie->root()->childAt(0));
  // The numbers 1.0 and 2e-3 are spellings the writer does not use for coordinates, but they have
  // to be read all the same.
  EXPECT_EQ(shape->parts()[0].path.coords(), (std::vector<double>{55.67999999999999, 1, 0.002, 4}));
}

}  // namespace
}  // namespace frk
