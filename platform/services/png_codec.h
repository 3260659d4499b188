#pragma once
// PNG files to and from bitmaps: premultiplied ARGB in memory, straight RGBA in the file.

#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

#include "platform/display/bitmap_data.h"
#include "platform/loop/trace.h"
#include "platform/services/file_bytes.h"

namespace frk {

// zlib level of every PNG the app writes. Levels 1 to 3 use zlib's fast matcher and encode a full-screen
// snapshot (1080 x 1920 of gradients, flat fills and edges) in about half the time of levels 4 and up;
// 3 packs best of those. The file is larger than at the default level 6 but still a small fraction of the
// 8 MB of pixels, and the encode is what the player waits for behind the saving overlay.
inline constexpr int kPngLevel = 3;

// Encodes in one go; false (and a line in `trace`) for an invalid bitmap or a libpng failure.
bool encodePng(const BitmapData& bmp, std::vector<std::uint8_t>& out, Trace& trace, int zlibLevel = kPngLevel);
// Encodes and replaces `file` atomically, under `fault` (file_bytes.h); the folder must exist.
bool writePngFile(const std::filesystem::path& file, const BitmapData& bmp, Trace& trace, const WriteFault& fault = {});
// Any colour type and bit depth, premultiplied on the way in. Null (and a line in `trace`) for data that
// is not a PNG, is truncated or corrupt, or is larger than `maxSide` (at most BitmapData::kMaxSide) on a
// side.
BitmapDataPtr decodePng(std::span<const std::uint8_t> data, Trace& trace, int maxSide = BitmapData::kMaxSide);

}  // namespace frk
