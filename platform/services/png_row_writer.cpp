#include "platform/services/png_row_writer.h"

#include <png.h>

#include <algorithm>
#include <array>
#include <bit>
#include <csetjmp>

#include "platform/display/bitmap_data.h"
#include "platform/loop/trace.h"

namespace frk {

namespace {
// What libpng's error and warning callbacks reach.
struct Reports {
  std::string* error;
  Trace* trace;
};
}  // namespace

struct PngRowWriter::Png {
  png_structp png = nullptr;
  png_infop info = nullptr;
  Reports reports;
};

namespace {

// Straight channel = premultiplied * 255 / alpha, rounded as BitmapData::unpremultiply does, from a
// table: one lookup per channel instead of a division keeps the conversion far below the compression.
struct UnpremultiplyTable {
  std::array<std::uint8_t, std::size_t{256} * 256> v{};
  UnpremultiplyTable() {
    for (unsigned a = 1; a < 256; ++a)
      for (unsigned c = 0; c < 256; ++c) v[a * 256 + c] = std::uint8_t(std::min(255u, (c * 255 + a / 2) / a));
  }
};
const UnpremultiplyTable& table() {
  static const UnpremultiplyTable t;
  return t;
}

void onError(png_structp png, png_const_charp text) {
  auto* reports = static_cast<Reports*>(png_get_error_ptr(png));
  try {
    *reports->error = text && *text ? text : "libpng error";
  } catch (...) {
  }
  png_longjmp(png, 1);
}

void onWarning(png_structp png, png_const_charp text) {
  (*static_cast<Reports*>(png_get_error_ptr(png))->trace)(std::string("png: ") + (text ? text : "warning"));
}

void onWrite(png_structp png, png_bytep data, png_size_t n) {
  auto* out = static_cast<std::vector<std::uint8_t>*>(png_get_io_ptr(png));
  try {
    out->insert(out->end(), data, data + n);
  } catch (...) {
    png_error(png, "out of memory for the encoded picture");
  }
}

void onFlush(png_structp) {}

// True when every pixel of the row is opaque: premultiplied and straight words are then the same, and
// libpng can take the row as it is.
bool opaqueRow(const std::uint32_t* src, int n) {
  std::uint32_t all = 0xFF000000;
  for (int i = 0; i < n; ++i) all &= src[i];
  return (all >> 24) == 0xFF;
}

// Premultiplied ARGB words to straight ones, `n` pixels.
void unpremultiplyRow(const std::uint32_t* src, std::uint32_t* dst, int n) {
  const auto& t = table().v;
  for (int i = 0; i < n; ++i) {
    const std::uint32_t p = src[i];
    const std::uint32_t a = p >> 24;
    if (a == 255) {
      dst[i] = p;
    } else {
      const std::uint8_t* row = &t[std::size_t{a} * 256];  // a == 0 gives the all-zero row
      dst[i] = (a << 24) | (std::uint32_t(row[(p >> 16) & 0xFF]) << 16) | (std::uint32_t(row[(p >> 8) & 0xFF]) << 8) |
               row[p & 0xFF];
    }
  }
}

}  // namespace

PngRowWriter::PngRowWriter(int width, int height, int zlibLevel, Trace& trace) {
  if (width <= 0 || height <= 0 || width > BitmapData::kMaxSide || height > BitmapData::kMaxSide) {
    error_ = "invalid picture size " + std::to_string(width) + " x " + std::to_string(height);
    return;
  }
  w_ = width;
  h_ = height;
  rowBuf_.resize(std::size_t(w_));
  // Gradients and flat fills compress to a small fraction of the raw size; this saves most regrowth.
  out_.reserve(std::size_t(w_) * std::size_t(h_) / 2);
  png_ = new Png{.reports = {&error_, &trace}};
  png_->png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &png_->reports, onError, onWarning);
  if (!png_->png || !(png_->info = png_create_info_struct(png_->png))) {
    fail("libpng could not start");
    return;
  }
  begin(zlibLevel);
}

PngRowWriter::~PngRowWriter() {
  if (png_) {
    if (png_->png) png_destroy_write_struct(&png_->png, png_->info ? &png_->info : nullptr);
    delete png_;
  }
}

void PngRowWriter::fail(const char* text) {
  if (error_.empty()) error_ = text;
}

bool PngRowWriter::begin(int zlibLevel) {
  png_structp png = png_->png;
  png_infop info = png_->info;
  if (setjmp(png_jmpbuf(png))) return false;  // error_ was set by onError
  png_set_write_fn(png, &out_, onWrite, onFlush);
  png_set_IHDR(png, info, png_uint_32(w_), png_uint_32(h_), 8, PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_set_compression_level(png, std::clamp(zlibLevel, 0, 9));
  // Rows go in as the ARGB words sit in memory; libpng reorders the bytes to RGBA as it copies each row.
  if constexpr (std::endian::native == std::endian::little) png_set_bgr(png);  // B, G, R, A
  else png_set_swap_alpha(png);                                                // A, R, G, B
  // One fixed filter: the adaptive choice tries all five on every row and doubles the time for almost no
  // gain at our zlib level. Up is the cheapest and, on stage art (flat fills, vertical gradients, shapes
  // that continue from row to row), packs nearly as well as Paeth.
  png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_UP);
  png_write_info(png, info);
  return true;
}

bool PngRowWriter::writeRows(const std::uint32_t* pixels, int count) {
  if (!ok()) return false;
  if (finished_) return true;
  if (!pixels) {
    fail("no pixels");
    return false;
  }
  return rows(pixels, std::clamp(count, 0, h_ - row_));
}

bool PngRowWriter::rows(const std::uint32_t* pixels, int count) {
  png_structp png = png_->png;
  png_infop info = png_->info;
  if (setjmp(png_jmpbuf(png))) return false;
  std::uint32_t* buf = rowBuf_.data();
  for (int i = 0; i < count; ++i) {
    const std::uint32_t* src = pixels + std::size_t(row_) * std::size_t(w_);
    if (!opaqueRow(src, w_)) {
      unpremultiplyRow(src, buf, w_);
      src = buf;
    }
    png_write_row(png, reinterpret_cast<png_const_bytep>(src));
    ++row_;
  }
  if (row_ == h_) {
    png_write_end(png, info);
    finished_ = true;
  }
  return true;
}

std::vector<std::uint8_t> PngRowWriter::take() {
  if (!finished_ || !ok()) return {};
  return std::move(out_);
}

}  // namespace frk
