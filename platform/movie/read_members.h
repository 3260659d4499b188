/*
 * Numbers the members of the JSON objects in a movie file, and pairs each number with the member's
 * name in a table per object. The enums supply the numbers and the tables the names, while the
 * assertions at the end stop the build when the two disagree. Adding a member therefore takes an
 * enumerator before count and a row at the same position in the matching table.
 */
#pragma once
// The movie reader's numbering of each object's members: a member's number is its bit in Frame::seen
// and indexes its row in the object's table. The names themselves are the format's (movie_fields.h).

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/movie/movie_fields.h"
#include "platform/movie/read_pass.h"

namespace frk::movie_read {

// The enums are unscoped, so their values convert to plain integers for indexing, and the struct
// around each keeps names such as width apart: it is 4 here, 23 in NodeF and 1 in StrokeF. Being
// last, count equals the number of members, here 9.
struct TopF {
  enum : std::uint8_t { format, version, className, key, width, height, frameRate, symbols, root, count };
};
struct SymbolF {
  enum : std::uint8_t { name, node, count };
};
// One numbering serves every node type, so a number alone does not say whether the member suits
// the node at hand. The members run from 0 (type) to 31 (symbol), which makes count 32; one more
// would need bit 32, past what a 32-bit mask can hold.
struct NodeF {
  // clang-format off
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
  // clang-format on
};
struct PartF {
  enum : std::uint8_t { path, fill, stroke, count };
};
struct PathF {
  enum : std::uint8_t { ops, coords, count };
};
// As with nodes, all kinds of paint share one numbering: the members from x0 to stops have numbers
// 2 to 9 whichever kind the object names.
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
// A member shared with nodes has another number here: x is 2, but 3 in NodeF. A bit or row number
// is therefore meaningful only with the table of its own object.
struct KeyF {
  enum : std::uint8_t { frame, tween, x, y, scaleX, scaleY, rotation, alpha, visible, count };
};

namespace fd = movie_fields;

// Each table lists an object's members by number: row i holds member i and its name in the format.
inline constexpr MemberRow kTopNames[] = {
    {TopF::format, fd::kFormat},       {TopF::version, fd::kVersion},
    {TopF::className, fd::kClassName}, {TopF::key, fd::kKey},
    {TopF::width, fd::kWidth},         {TopF::height, fd::kHeight},
    {TopF::frameRate, fd::kFrameRate}, {TopF::symbols, fd::kSymbols},
    {TopF::root, fd::kRoot},
};
inline constexpr MemberRow kSymbolNames[] = {{SymbolF::name, fd::kName}, {SymbolF::node, fd::kNode}};
// clang-format off
inline constexpr MemberRow kNodeNames[] = {
    // every node
    {NodeF::type, fd::kType}, {NodeF::name, fd::kName}, {NodeF::className, fd::kClassName}, {NodeF::x, fd::kX},
    {NodeF::y, fd::kY}, {NodeF::scaleX, fd::kScaleX}, {NodeF::scaleY, fd::kScaleY}, {NodeF::rotation, fd::kRotation},
    {NodeF::alpha, fd::kAlpha}, {NodeF::visible, fd::kVisible}, {NodeF::touchable, fd::kTouchable},
    {NodeF::doubleTap, fd::kDoubleTap},
    // containers
    {NodeF::touchChildren, fd::kTouchChildren}, {NodeF::children, fd::kChildren},
    // clips
    {NodeF::totalFrames, fd::kTotalFrames}, {NodeF::playing, fd::kPlaying}, {NodeF::labels, fd::kLabels},
    {NodeF::scenes, fd::kScenes}, {NodeF::tracks, fd::kTracks},
    // shapes
    {NodeF::parts, fd::kParts},
    // text
    {NodeF::text, fd::kText}, {NodeF::format, fd::kFormat}, {NodeF::embedFonts, fd::kEmbedFonts},
    {NodeF::width, fd::kWidth}, {NodeF::height, fd::kHeight}, {NodeF::wordWrap, fd::kWordWrap},
    {NodeF::multiline, fd::kMultiline}, {NodeF::autoSize, fd::kAutoSize}, {NodeF::background, fd::kBackground},
    {NodeF::backgroundColor, fd::kBackgroundColor}, {NodeF::selectable, fd::kSelectable},
    // instances
    {NodeF::symbol, fd::kSymbol},
};
// clang-format on
inline constexpr MemberRow kPartNames[] = {
    {PartF::path, fd::kPath},
    {PartF::fill, fd::kFill},
    {PartF::stroke, fd::kStroke},
};
inline constexpr MemberRow kPathNames[] = {{PathF::ops, fd::kOps}, {PathF::coords, fd::kCoords}};
inline constexpr MemberRow kPaintNames[] = {
    {PaintF::kind, fd::kKind}, {PaintF::color, fd::kColor}, {PaintF::x0, fd::kX0}, {PaintF::y0, fd::kY0},
    {PaintF::x1, fd::kX1},     {PaintF::y1, fd::kY1},       {PaintF::cx, fd::kCx}, {PaintF::cy, fd::kCy},
    {PaintF::r, fd::kR},       {PaintF::stops, fd::kStops},
};
inline constexpr MemberRow kStrokeNames[] = {{StrokeF::paint, fd::kPaint}, {StrokeF::width, fd::kWidth}};
inline constexpr MemberRow kStopNames[] = {{StopF::offset, fd::kOffset}, {StopF::color, fd::kColor}};
inline constexpr MemberRow kFormatNames[] = {
    {FormatF::font, fd::kFont}, {FormatF::size, fd::kSize},     {FormatF::color, fd::kColor},
    {FormatF::bold, fd::kBold}, {FormatF::italic, fd::kItalic}, {FormatF::align, fd::kAlign},
};
inline constexpr MemberRow kLabelNames[] = {{LabelF::name, fd::kName}, {LabelF::frame, fd::kFrame}};
inline constexpr MemberRow kSceneNames[] = {{SceneF::name, fd::kName}, {SceneF::frames, fd::kFrames}};
inline constexpr MemberRow kTrackNames[] = {{TrackF::child, fd::kChild}, {TrackF::keys, fd::kKeys}};
inline constexpr MemberRow kKeyNames[] = {
    {KeyF::frame, fd::kFrame},
    {KeyF::tween, fd::kTween},
    {KeyF::x, fd::kX},
    {KeyF::y, fd::kY},
    {KeyF::scaleX, fd::kScaleX},
    {KeyF::scaleY, fd::kScaleY},
    {KeyF::rotation, fd::kRotation},
    {KeyF::alpha, fd::kAlpha},
    {KeyF::visible, fd::kVisible},
};

// Row i of `rows` holds member i, and there is a row for each of the object's `count` members.
template <std::size_t N>
constexpr bool numberedInOrder(const MemberRow (&rows)[N], std::size_t count) {
  // N is deduced from the table, so a forgotten row shows up here: 31 rows against a NodeF::count
  // of 32 give false.
  if (N != count) return false;
  // Equal length still lets rows be swapped: with y ahead of x in kKeyNames, row 2 holds id 3 and
  // the check fails. Only ids are compared, so the name beside each id has to be matched by eye.
  for (std::size_t i = 0; i < N; ++i)
    if (rows[i].id != i) return false;
  return true;
}

// A table without its line here is unchecked, so a new kind of object needs an assertion as well
// as an enum and a table. The check runs at compile time and costs nothing when a file is read.
static_assert(numberedInOrder(kTopNames, TopF::count));
static_assert(numberedInOrder(kSymbolNames, SymbolF::count));
static_assert(numberedInOrder(kNodeNames, NodeF::count));
static_assert(numberedInOrder(kPartNames, PartF::count));
static_assert(numberedInOrder(kPathNames, PathF::count));
static_assert(numberedInOrder(kPaintNames, PaintF::count));
static_assert(numberedInOrder(kStrokeNames, StrokeF::count));
static_assert(numberedInOrder(kStopNames, StopF::count));
static_assert(numberedInOrder(kFormatNames, FormatF::count));
static_assert(numberedInOrder(kLabelNames, LabelF::count));
static_assert(numberedInOrder(kSceneNames, SceneF::count));
static_assert(numberedInOrder(kTrackNames, TrackF::count));
static_assert(numberedInOrder(kKeyNames, KeyF::count));

}  // namespace frk::movie_read
