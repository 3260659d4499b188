#pragma once
// The member names of each object of a movie file and the names of its enumerated values, as the file
// spells them. The reader and the writer both take them from here, so the two cannot drift apart;
// docs/movie-format.md describes what each one means.

#include <cstddef>
#include <string_view>

#include "platform/display/display_object.h"
#include "platform/display/shape.h"
#include "platform/display/text_field.h"

namespace frk::movie_fields {

// Member names, each once: objects share a name where the file does ("name", "color", "width"...).
// Grouped by the object that first uses it.

// The top level.
inline constexpr std::string_view kFormat = "format";
inline constexpr std::string_view kVersion = "version";
inline constexpr std::string_view kClassName = "className";
inline constexpr std::string_view kKey = "key";
inline constexpr std::string_view kWidth = "width";
inline constexpr std::string_view kHeight = "height";
inline constexpr std::string_view kFrameRate = "frameRate";
inline constexpr std::string_view kSymbols = "symbols";
inline constexpr std::string_view kRoot = "root";

// A symbol of the library.
inline constexpr std::string_view kName = "name";
inline constexpr std::string_view kNode = "node";

// Nodes: every node, then containers, clips, shapes, text and instances.
inline constexpr std::string_view kType = "type";
inline constexpr std::string_view kX = "x";
inline constexpr std::string_view kY = "y";
inline constexpr std::string_view kScaleX = "scaleX";
inline constexpr std::string_view kScaleY = "scaleY";
inline constexpr std::string_view kRotation = "rotation";
inline constexpr std::string_view kAlpha = "alpha";
inline constexpr std::string_view kVisible = "visible";
inline constexpr std::string_view kTouchable = "touchable";
inline constexpr std::string_view kDoubleTap = "doubleTap";
inline constexpr std::string_view kTouchChildren = "touchChildren";
inline constexpr std::string_view kChildren = "children";
inline constexpr std::string_view kTotalFrames = "totalFrames";
inline constexpr std::string_view kPlaying = "playing";
inline constexpr std::string_view kLabels = "labels";
inline constexpr std::string_view kScenes = "scenes";
inline constexpr std::string_view kTracks = "tracks";
inline constexpr std::string_view kParts = "parts";
inline constexpr std::string_view kText = "text";
inline constexpr std::string_view kEmbedFonts = "embedFonts";
inline constexpr std::string_view kWordWrap = "wordWrap";
inline constexpr std::string_view kMultiline = "multiline";
inline constexpr std::string_view kAutoSize = "autoSize";
inline constexpr std::string_view kBackground = "background";
inline constexpr std::string_view kBackgroundColor = "backgroundColor";
inline constexpr std::string_view kSelectable = "selectable";
inline constexpr std::string_view kSymbol = "symbol";

// A shape's part.
inline constexpr std::string_view kPath = "path";
inline constexpr std::string_view kFill = "fill";
inline constexpr std::string_view kStroke = "stroke";

// A path.
inline constexpr std::string_view kOps = "ops";
inline constexpr std::string_view kCoords = "coords";

// A paint.
inline constexpr std::string_view kKind = "kind";
inline constexpr std::string_view kColor = "color";
inline constexpr std::string_view kX0 = "x0";
inline constexpr std::string_view kY0 = "y0";
inline constexpr std::string_view kX1 = "x1";
inline constexpr std::string_view kY1 = "y1";
inline constexpr std::string_view kCx = "cx";
inline constexpr std::string_view kCy = "cy";
inline constexpr std::string_view kR = "r";
inline constexpr std::string_view kStops = "stops";

// A stroke.
inline constexpr std::string_view kPaint = "paint";

// A gradient stop.
inline constexpr std::string_view kOffset = "offset";

// A text format.
inline constexpr std::string_view kFont = "font";
inline constexpr std::string_view kSize = "size";
inline constexpr std::string_view kBold = "bold";
inline constexpr std::string_view kItalic = "italic";
inline constexpr std::string_view kAlign = "align";

// A label.
inline constexpr std::string_view kFrame = "frame";

// A scene.
inline constexpr std::string_view kFrames = "frames";

// A keyframe track.
inline constexpr std::string_view kChild = "child";
inline constexpr std::string_view kKeys = "keys";

// A keyframe.
inline constexpr std::string_view kTween = "tween";

// --- Enumerated values ---

template <class E>
struct Named {
  std::string_view name;
  E value;
};

namespace node_type {
inline constexpr std::string_view kShape = "shape";
inline constexpr std::string_view kClip = "clip";
inline constexpr std::string_view kContainer = "container";
inline constexpr std::string_view kText = "text";
inline constexpr std::string_view kInstance = "instance";  // a copy of a library symbol
inline constexpr std::string_view kBitmap = "bitmap";      // never stored; named to say so
}  // namespace node_type

// The display types a file stores as themselves.
inline constexpr Named<NodeType> kNodeTypes[] = {{node_type::kShape, NodeType::Shape},
                                                 {node_type::kClip, NodeType::Clip},
                                                 {node_type::kContainer, NodeType::Container},
                                                 {node_type::kText, NodeType::Text}};

inline constexpr Named<Paint::Kind> kPaintKinds[] = {
    {"solid", Paint::Kind::Solid}, {"linear", Paint::Kind::Linear}, {"radial", Paint::Kind::Radial}};

inline constexpr Named<TextAlign> kAligns[] = {
    {"left", TextAlign::Left}, {"center", TextAlign::Center}, {"right", TextAlign::Right}};

inline constexpr Named<AutoSize> kAutoSizes[] = {
    {"none", AutoSize::None}, {"left", AutoSize::Left}, {"center", AutoSize::Center}, {"right", AutoSize::Right}};

// The name of `value` in `names`; the first name when it has none.
template <class E, std::size_t N>
constexpr std::string_view nameOf(const Named<E> (&names)[N], E value) {
  for (const Named<E>& n : names)
    if (n.value == value) return n.name;
  return names[0].name;
}

}  // namespace frk::movie_fields
