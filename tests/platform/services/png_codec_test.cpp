/*
 * Checks the PNG encoder and decoder against each other and against libpng called directly, so
 * that a mistake made the same way in both directions still shows. Bitmaps hold premultiplied
 * pixels while the file holds straight alpha, hence one test looks at the raw file values. The
 * others cover writing to disk, damaged or oversized input, and gray pictures.
 */
#include "platform/services/png_codec.h"

#include <gtest/gtest.h>

#include <png.h>

#include "platform/services/file_bytes.h"
#include "test_picture.h"
#include "tests/support/temp_dir.h"

namespace frk {
namespace {

// Uses EXPECT because gtest's ASSERT macros cannot be used in a function that returns a value.
std::vector<std::uint8_t> encoded(const BitmapData& bmp) {
  Trace trace;
  std::vector<std::uint8_t> out;
  EXPECT_TRUE(encodePng(bmp, out, trace));
  return out;
}

// A gray PNG written by libpng's simplified API, independent of the code under test.
std::vector<std::uint8_t> grayPng(std::uint32_t w, std::uint32_t h, const std::vector<std::uint8_t>& pixels) {
  // libpng's simplified API expects the structure zeroed and the version set before the first
  // call.
  png_image img{};
  img.version = PNG_IMAGE_VERSION;
  img.width = w;
  img.height = h;
  img.format = PNG_FORMAT_GRAY;
  png_alloc_size_t size = 0;
  // With no buffer this call only reports the size needed; the second one writes the bytes and
  // sets size to what was used. A row stride of 0 means rows are packed without gaps.
  EXPECT_TRUE(png_image_write_to_memory(&img, nullptr, &size, 0, pixels.data(), 0, nullptr));
  std::vector<std::uint8_t> bytes(size);
  EXPECT_TRUE(png_image_write_to_memory(&img, bytes.data(), &size, 0, pixels.data(), 0, nullptr));
  bytes.resize(size);
  return bytes;
}

TEST(PngCodec, RoundTripsPremultipliedPixels) {
  Trace trace;
  const BitmapData src = test::makePicture(97, 61);
  const auto bytes = encoded(src);
  // Makes sure there are 8 bytes for the signature check to read; png_sig_cmp returns 0 on a
  // match.
  ASSERT_GT(bytes.size(), 8u);
  EXPECT_EQ(png_sig_cmp(bytes.data(), 0, 8), 0);
  auto back = decodePng(bytes, trace);
  ASSERT_TRUE(back);
  EXPECT_TRUE(test::samePixels(*back, src));
  EXPECT_TRUE(back->transparent());
}

TEST(PngCodec, FileIsStraightRgba) {
  BitmapData bmp(1, 1);
  // The value is in ARGB order: alpha 80, red FF, green 40, blue 20. The file must give FF 40 20
  // 80; had the premultiplied value been written, red would be about 80.
  bmp.setPixel32(0, 0, 0x80FF4020);  // half-transparent orange
  const auto bytes = encoded(bmp);
  png_image img{};
  img.version = PNG_IMAGE_VERSION;
  ASSERT_TRUE(png_image_begin_read_from_memory(&img, bytes.data(), bytes.size()));
  // Set between the two read calls, because this field selects the layout in which libpng delivers
  // the pixels.
  img.format = PNG_FORMAT_RGBA;
  std::uint8_t px[4] = {};
  ASSERT_TRUE(png_image_finish_read(&img, nullptr, px, 0, nullptr));
  EXPECT_EQ(std::vector<int>(px, px + 4), (std::vector<int>{0xFF, 0x40, 0x20, 0x80}));
}

TEST(PngCodec, WritesFilesAtomically) {
  Trace trace;
  test::TempDir tmp;
  const BitmapData src = test::makePicture(20, 10);
  ASSERT_TRUE(writePngFile(tmp / "a.png", src, trace));
  auto back = decodePng(*readFileBytes(tmp / "a.png"), trace);
  ASSERT_TRUE(back);
  EXPECT_TRUE(test::samePixels(*back, src));
  // The folder is not created on demand, so a missing one makes the write fail.
  EXPECT_FALSE(writePngFile(tmp / "missing/a.png", src, trace));
  EXPECT_FALSE(writePngFile(tmp / "b.png", BitmapData(0, 0), trace));
  EXPECT_FALSE(std::filesystem::exists(tmp / "b.png"));
}

TEST(PngCodec, RejectsBadData) {
  Trace trace;
  const auto good = encoded(test::makePicture(40, 30));
  std::vector<std::uint8_t> flipped = good;
  flipped[flipped.size() / 2] ^= 0x5A;  // inside the image data: its CRC no longer matches
  // The end chunk is 12 bytes: 4 each for length, type and CRC. Cutting just that leaves all the
  // pixels in place, and the file must still be refused. The two gray pictures are one pixel over
  // the size limit.
  const std::vector<std::pair<const char*, std::vector<std::uint8_t>>> cases = {
      {"empty", {}},
      {"not a PNG", {'G', 'I', 'F', '8', '9', 'a', 0, 0, 0, 0}},
      {"signature only", {good.begin(), good.begin() + 8}},
      {"truncated in the pixels", {good.begin(), good.begin() + long(good.size() / 2)}},
      {"truncated before the end chunk", {good.begin(), good.end() - 12}},
      {"corrupt", flipped},
      {"too wide", grayPng(8193, 1, std::vector<std::uint8_t>(8193, 7))},
      {"too tall", grayPng(1, 8193, std::vector<std::uint8_t>(8193, 7))},
  };
  for (const auto& [name, bytes] : cases) EXPECT_EQ(decodePng(bytes, trace), nullptr) << name;
  EXPECT_TRUE(decodePng(grayPng(8192, 1, std::vector<std::uint8_t>(8192, 7)), trace));  // the limit itself is fine
}

TEST(PngCodec, DecodesOtherColourTypes) {
  Trace trace;
  // An 8-bit gray picture comes back opaque and premultiplied.
  const auto bytes = grayPng(2, 2, {0, 85, 170, 255});
  auto bmp = decodePng(bytes, trace);
  ASSERT_TRUE(bmp);
  EXPECT_FALSE(bmp->transparent());
  // Pixels go row by row, so (1, 0) is the second value: 85 is hex 55, repeated in red, green and
  // blue under full alpha.
  EXPECT_EQ(bmp->getPixel32(1, 0), 0xFF555555u);
  EXPECT_EQ(bmp->getPixel32(1, 1), 0xFFFFFFFFu);
}

}  // namespace
}  // namespace frk
