#pragma once
// The fixed facts of the movie file format that the reader, the writer and docs/movie-format.md share:
// the format tag and the limits past which a file is refused rather than half-loaded.

#include <cstddef>
#include <cstdint>

namespace frk::movie_format {

// The value of the top-level "format" field of every movie file.
inline constexpr const char* kFormatTag = "frockora-movie";

inline constexpr std::uint64_t kMaxFileBytes = 64ull * 1024 * 1024;
// Display nodes in the file, and in any tree once its symbol instances are expanded.
inline constexpr std::size_t kMaxNodes = 200'000;
inline constexpr std::size_t kMaxPathCoords = 1'000'000;
inline constexpr std::size_t kMaxPathOps = 1'000'000;
inline constexpr std::size_t kMaxTextBytes = std::size_t{64} * 1024;
inline constexpr int kMaxFrames = 10'000;
// Levels of a display tree (its top node is level 1), also once instances are expanded; and how deep
// symbol instances may nest inside one another.
inline constexpr int kMaxDepth = 64;
// What any tree (the root, or a symbol) may cost once its instances are expanded, counted as if every
// instance held its own copy: each display node at kNodeCostBytes, its names, its paths at
// kCoordCostBytes a coordinate and a byte an op, its text, its timeline at kKeyframeCostBytes a
// keyframe. Instances share their symbol's paths and text, but each is hit-tested, hashed and drawn on
// its own, so the count bounds time as well as memory. Text has a bound of its own: every text field
// is laid out apart, at about two milliseconds a kilobyte.
inline constexpr std::uint64_t kMaxExpandedBytes = 256ull * 1024 * 1024;
inline constexpr std::uint64_t kMaxExpandedTextBytes = std::uint64_t{1024} * 1024;
inline constexpr std::uint64_t kNodeCostBytes = 512;
inline constexpr std::uint64_t kCoordCostBytes = 8;
inline constexpr std::uint64_t kKeyframeCostBytes = 128;
// JSON nesting and JSON values in total: they bound the parser's work and memory before any field is
// looked at.
inline constexpr int kMaxJsonDepth = 160;
inline constexpr std::size_t kMaxJsonValues = 4'000'000;
// Names, class names, keys, labels, scene names, font names.
inline constexpr std::size_t kMaxNameBytes = 1024;
inline constexpr std::size_t kMaxGradientStops = 256;
inline constexpr double kMaxFrameRate = 240;
// Magnitude bound on every coordinate-like number, so later arithmetic stays finite.
inline constexpr double kMaxMagnitude = 1e9;
inline constexpr double kMaxFontSize = 4096;

}  // namespace frk::movie_format
