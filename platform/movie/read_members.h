#pragma once
// The movie reader's numbering of each object's members: a member's number is its bit in Frame::seen
// and indexes its name in the object's table. The names themselves are the format's (movie_fields.h).

#include <cstdint>
#include <iterator>
#include <string_view>

#include "platform/movie/movie_fields.h"
#include "platform/movie/read_pass.h"

namespace frk::movie_read {

struct TopF {
  enum : std::uint8_t { format, version, className, key, width, height, frameRate, symbols, root, count };
};
struct SymbolF {
  enum : std::uint8_t { name, node, count };
};
struct NodeF {
  enum : std::uint8_t {
    type, name, className, x, y, scaleX, scaleY, rotation, alpha, visible, touchable, doubleTap,      // every node
    touchChildren, children,                                                                        // containers
    totalFrames, playing, labels, scenes, tracks,                                                   // clips
    parts,                                                                                          // shapes
    text, format, embedFonts, width, height, wordWrap, multiline, autoSize, background, backgroundColor,
    selectable,                                                                                     // text
    symbol,                                                                                         // instances
    count
  };
};
struct PartF {
  enum : std::uint8_t { path, fill, stroke, count };
};
struct PathF {
  enum : std::uint8_t { ops, coords, count };
};
struct PaintF {
  enum : std::uint8_t { kind, color, x0, y0, x1, y1, cx, cy, r, stops, count };
};
struct StrokeF {
  enum : std::uint8_t { paint, width, count };
};
struct StopF {
  enum : std::uint8_t { offset, color, count };
};
struct FormatF {
  enum : std::uint8_t { font, size, color, bold, italic, align, count };
};
struct LabelF {
  enum : std::uint8_t { name, frame, count };
};
struct SceneF {
  enum : std::uint8_t { name, frames, count };
};
struct TrackF {
  enum : std::uint8_t { child, keys, count };
};
struct KeyF {
  enum : std::uint8_t { frame, tween, x, y, scaleX, scaleY, rotation, alpha, visible, count };
};

namespace fd = movie_fields;

inline constexpr std::string_view kTopNames[] = {fd::kFormat, fd::kVersion,   fd::kClassName,
                                                 fd::kKey,    fd::kWidth,     fd::kHeight,
                                                 fd::kFrameRate, fd::kSymbols, fd::kRoot};
inline constexpr std::string_view kSymbolNames[] = {fd::kName, fd::kNode};
inline constexpr std::string_view kNodeNames[] = {
    fd::kType,     fd::kName,     fd::kClassName, fd::kX,       fd::kY,          fd::kScaleX,
    fd::kScaleY,   fd::kRotation, fd::kAlpha,     fd::kVisible, fd::kTouchable,  fd::kDoubleTap,
    fd::kTouchChildren, fd::kChildren,
    fd::kTotalFrames, fd::kPlaying, fd::kLabels, fd::kScenes, fd::kTracks,
    fd::kParts,
    fd::kText,      fd::kFormat,     fd::kEmbedFonts, fd::kWidth,      fd::kHeight,          fd::kWordWrap,
    fd::kMultiline, fd::kAutoSize,   fd::kBackground, fd::kBackgroundColor, fd::kSelectable,
    fd::kSymbol};
inline constexpr std::string_view kPartNames[] = {fd::kPath, fd::kFill, fd::kStroke};
inline constexpr std::string_view kPathNames[] = {fd::kOps, fd::kCoords};
inline constexpr std::string_view kPaintNames[] = {fd::kKind, fd::kColor, fd::kX0, fd::kY0, fd::kX1,
                                                   fd::kY1,   fd::kCx,    fd::kCy, fd::kR,  fd::kStops};
inline constexpr std::string_view kStrokeNames[] = {fd::kPaint, fd::kWidth};
inline constexpr std::string_view kStopNames[] = {fd::kOffset, fd::kColor};
inline constexpr std::string_view kFormatNames[] = {fd::kFont, fd::kSize,   fd::kColor,
                                                    fd::kBold, fd::kItalic, fd::kAlign};
inline constexpr std::string_view kLabelNames[] = {fd::kName, fd::kFrame};
inline constexpr std::string_view kSceneNames[] = {fd::kName, fd::kFrames};
inline constexpr std::string_view kTrackNames[] = {fd::kChild, fd::kKeys};
inline constexpr std::string_view kKeyNames[] = {fd::kFrame,  fd::kTween,    fd::kX,     fd::kY,      fd::kScaleX,
                                                 fd::kScaleY, fd::kRotation, fd::kAlpha, fd::kVisible};

static_assert(std::size(kTopNames) == TopF::count && std::size(kSymbolNames) == SymbolF::count &&
              std::size(kNodeNames) == NodeF::count && std::size(kPartNames) == PartF::count &&
              std::size(kPathNames) == PathF::count && std::size(kPaintNames) == PaintF::count &&
              std::size(kStrokeNames) == StrokeF::count && std::size(kStopNames) == StopF::count &&
              std::size(kFormatNames) == FormatF::count && std::size(kLabelNames) == LabelF::count &&
              std::size(kSceneNames) == SceneF::count && std::size(kTrackNames) == TrackF::count &&
              std::size(kKeyNames) == KeyF::count);

}  // namespace frk::movie_read
