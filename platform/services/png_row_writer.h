#pragma once
// A PNG being written into memory a row at a time: premultiplied ARGB rows in, straight RGBA out. The
// one-shot encoder writes every row at once; the sliced encoder writes a few rows per frame. Both use
// the same settings, so their output is byte for byte the same.

#include <cstdint>
#include <string>
#include <vector>

namespace frk {

class Trace;

class PngRowWriter {
 public:
  // Starts the file (signature and header). A bad size or a libpng failure shows in ok() / error();
  // libpng's warnings go to `trace`.
  PngRowWriter(int width, int height, int zlibLevel, Trace& trace);
  ~PngRowWriter();
  PngRowWriter(const PngRowWriter&) = delete;
  PngRowWriter& operator=(const PngRowWriter&) = delete;

  bool ok() const { return error_.empty(); }
  const std::string& error() const { return error_; }
  int width() const { return w_; }
  int height() const { return h_; }
  int rowsWritten() const { return row_; }
  bool done() const { return finished_; }

  // Writes the next `count` rows (clamped to what is left), taking them from `pixels`, the whole image
  // (width * height premultiplied ARGB words, rows top-down); after the last row the file is finished.
  bool writeRows(const std::uint32_t* pixels, int count);
  // The finished file; empty until done().
  std::vector<std::uint8_t> take();

 private:
  struct Png;
  bool begin(int zlibLevel);
  bool rows(const std::uint32_t* pixels, int count);
  void fail(const char* text);

  int w_ = 0, h_ = 0;
  int row_ = 0;
  bool finished_ = false;
  std::string error_;
  Png* png_ = nullptr;
  std::vector<std::uint32_t> rowBuf_;
  std::vector<std::uint8_t> out_;
};

}  // namespace frk
