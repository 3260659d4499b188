/*
 * Converts bitmaps to PNG bytes through PngRowWriter, and PNG bytes to bitmaps by calling libpng
 * directly. For a decode, decodePng checks the signature and sets up a Reader, and readInto runs
 * libpng, which pulls its input through onRead. libpng leaves on an error by longjmp: onError
 * stores the message in the Reader and jumps back into readInto. Whatever needs destroying
 * therefore lives in the Reader, in decodePng's frame, which the jump does not cross.
 */
#include "platform/services/png_codec.h"

#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <string>

#include "platform/loop/trace.h"
#include "platform/services/file_bytes.h"
#include "platform/services/png_row_writer.h"

namespace frk {

bool encodePng(const BitmapData& bmp, std::vector<std::uint8_t>& out, Trace& trace, int zlibLevel) {
  if (!bmp.valid()) {
    trace("png: cannot encode an empty bitmap");
    return false;
  }
  PngRowWriter writer(bmp.width(), bmp.height(), zlibLevel, trace);
  if (!writer.writeRows(bmp.data(), bmp.height()) || !writer.done()) {
    trace("png: encoding failed: " + writer.error());
    return false;
  }
  // Assigned only on success; after a failure `out` still holds what the caller had in it.
  out = writer.take();
  return true;
}

bool writePngFile(const std::filesystem::path& file, const BitmapData& bmp, Trace& trace, const WriteFault& fault) {
  std::vector<std::uint8_t> bytes;
  // The whole picture is encoded in memory first, so a failed encode leaves an existing file
  // alone. encodePng has already traced the reason.
  if (!encodePng(bmp, bytes, trace)) return false;
  std::string error;
  if (!writeFileAtomic(file, bytes, &error, Replace::Allow, fault)) {
    trace("png: cannot write " + file.string() + ": " + error);
    return false;
  }
  return true;
}

namespace {

struct Reader {
  std::span<const std::uint8_t> data;
  std::size_t pos = 0;
  std::string error;
  Trace* trace = nullptr;
  png_structp png = nullptr;
  png_infop info = nullptr;
  std::vector<std::uint8_t> rgba;
  std::vector<png_bytep> rows;
  png_uint_32 w = 0, h = 0;
  png_uint_32 maxSide = BitmapData::kMaxSide;
  bool alpha = false;

  ~Reader() {
    // `info` is still null when creating the info struct failed, and libpng then frees only the
    // read struct.
    if (png) png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
  }
};

void onError(png_structp png, png_const_charp text) {
  auto* r = static_cast<Reader*>(png_get_error_ptr(png));
  // Storing the message may throw, and an exception must not travel through libpng's C frames. The
  // block ends before the jump, so no C++ object is skipped by it.
  try {
    r->error = text && *text ? text : "libpng error";
  } catch (...) {
  }
  // libpng requires its error handler not to return; this lands at the setjmp in readInto.
  png_longjmp(png, 1);
}

void onWarning(png_structp png, png_const_charp text) {
  (*static_cast<Reader*>(png_get_error_ptr(png))->trace)(std::string("png: ") + (text ? text : "warning"));
}

void onRead(png_structp png, png_bytep out, png_size_t n) {
  auto* r = static_cast<Reader*>(png_get_io_ptr(png));
  // Comparing with the remainder avoids overflow, as `pos` never passes the size: at 90 of 100
  // bytes a request for 20 exceeds the 10 left. png_error does not return, so the copy runs only
  // when enough bytes remain.
  if (n > r->data.size() - r->pos) png_error(png, "truncated");
  std::copy_n(r->data.data() + r->pos, n, out);
  r->pos += n;
}

bool allocate(Reader& r) noexcept {
  try {
    // Widened to size_t first, so the product is not computed in 32 bits.
    r.rgba.resize(std::size_t(r.w) * r.h * 4);
    r.rows.resize(r.h);
  } catch (...) {
    return false;
  }
  // The rows point into `rgba`, which must not be resized after this.
  for (png_uint_32 y = 0; y < r.h; ++y) r.rows[y] = r.rgba.data() + std::size_t(y) * r.w * 4;
  return true;
}

// All libpng calls of a decode, with nothing in this frame that a longjmp could skip the destruction of.
bool readInto(Reader& r) {
  png_structp png = r.png;
  png_infop info = r.info;
  // Returns 0 when first called and non-zero when onError jumps back, so each png_error below ends
  // as `return false`.
  if (setjmp(png_jmpbuf(png))) return false;
  png_set_read_fn(png, &r, onRead);
  // Must precede png_read_info, which then rejects an oversized header before allocate() reserves
  // memory for its pixels.
  png_set_user_limits(png, r.maxSide, r.maxSide);
  png_read_info(png, info);
  int depth = 0, colour = 0, interlace = 0;
  png_get_IHDR(png, info, &r.w, &r.h, &depth, &colour, &interlace, nullptr, nullptr);
  // Taken from the file's own format, because after the conversions below every row has an alpha
  // byte.
  r.alpha = (colour & PNG_COLOR_MASK_ALPHA) || png_get_valid(png, info, PNG_INFO_tRNS);
  png_set_expand(png);  // palette to RGB, gray below 8 bits to 8, tRNS to an alpha channel
  png_set_scale_16(png);
  png_set_gray_to_rgb(png);
  if (!r.alpha) png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
  png_set_interlace_handling(png);
  // Comes after all the conversions, since it works out the row size they lead to.
  png_read_update_info(png, info);
  // Rows must be exactly four bytes a pixel, 400 for a width of 100, or png_read_image would not
  // fit the rows allocate() lays out.
  if (png_get_rowbytes(png, info) != std::size_t(r.w) * 4) png_error(png, "unexpected row layout");
  if (!allocate(r)) png_error(png, "out of memory");
  png_read_image(png, r.rows.data());
  png_read_end(png, nullptr);  // a file cut after its pixels is still a damaged file
  return true;
}

}  // namespace

BitmapDataPtr decodePng(std::span<const std::uint8_t> data, Trace& trace, int maxSide) {
  // The length is tested first so that the signature check has its eight bytes to read.
  if (data.size() < 8 || png_sig_cmp(data.data(), 0, 8) != 0) {
    trace("png: not a PNG file");
    return nullptr;
  }
  Reader r;
  r.data = data;
  r.trace = &trace;
  // A limit of zero or less becomes 1, which also keeps the unsigned conversion from turning a
  // negative into a huge limit.
  r.maxSide = png_uint_32(std::clamp(maxSide, 1, BitmapData::kMaxSide));
  r.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &r, onError, onWarning);
  if (!r.png || !(r.info = png_create_info_struct(r.png))) {
    trace("png: libpng could not start");
    return nullptr;
  }
  if (!readInto(r)) {
    trace("png: cannot decode: " + r.error);
    return nullptr;
  }
  auto bmp = std::make_shared<BitmapData>(int(r.w), int(r.h), r.alpha, 0);
  if (!bmp->valid()) {
    trace("png: picture size not supported");
    return nullptr;
  }
  std::uint32_t* dst = bmp->data();
  const std::uint8_t* src = r.rgba.data();
  const std::size_t n = std::size_t(r.w) * r.h;
  for (std::size_t i = 0; i < n; ++i, src += 4) {
    // Reorders the bytes R, G, B, A into one ARGB word: 11 22 33 80 in hex becomes 0x80112233,
    // which is then premultiplied.
    const std::uint32_t argb = (std::uint32_t(src[3]) << 24) | (std::uint32_t(src[0]) << 16) |
                               (std::uint32_t(src[1]) << 8) | std::uint32_t(src[2]);
    dst[i] = BitmapData::premultiply(argb);
  }
  return bmp;
}

}  // namespace frk
