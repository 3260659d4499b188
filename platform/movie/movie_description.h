#pragma once
// The validated content of a movie file as plain values. Parsing builds it on a worker thread, so it
// holds no display objects (they are not thread-safe); instantiating turns it into display trees on the
// UI thread. Once made it is never changed, and one description may be instantiated any number of times.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/display/clip.h"
#include "platform/display/shape.h"
#include "platform/display/text_field.h"

namespace frk {

struct TextDescription {
  std::string text;
  TextFormat format;
  bool embedFonts = false;
  double boxWidth = 100, boxHeight = 100;
  bool wordWrap = false;
  bool multiline = false;
  AutoSize autoSize = AutoSize::None;
  bool background = false;
  std::uint32_t backgroundColor = 0xFFFFFFFF;
  bool selectable = true;
};

struct TimelineDescription {
  int totalFrames = 1;
  bool playing = true;
  std::vector<std::pair<std::string, int>> labels;                    // name, frame
  std::vector<std::pair<std::string, int>> scenes;                    // name, frame count; scenes follow each other
  std::vector<std::pair<std::string, std::vector<Keyframe>>> tracks;  // child name, keyframes
};

struct NodeDescription {
  NodeType type = NodeType::Container;
  // An instance node stands for a copy of library symbol `symbol` (an index into MovieDescription::symbols)
  // placed with this node's common fields; `type` is then the symbol's type.
  bool instance = false;
  int symbol = -1;

  std::string name;
  std::string className;
  double x = 0, y = 0, scaleX = 1, scaleY = 1, rotation = 0, alpha = 1;
  bool visible = true;
  bool touchable = true;
  bool doubleTap = false;

  // Containers and clips.
  bool touchChildren = true;
  std::vector<NodeDescription> children;
  // Shapes.
  std::vector<ShapePart> parts;
  // Only for their own node types.
  std::unique_ptr<TextDescription> text;
  std::unique_ptr<TimelineDescription> clip;
};

struct SymbolDescription {
  std::string name;
  NodeDescription node;
};

struct MovieDescription {
  std::string className;
  std::string key;
  double width = 0, height = 0;
  double frameRate = 60;
  std::vector<SymbolDescription> symbols;  // in file order
  std::map<std::string, int> symbolIndex;  // name -> index into symbols
  NodeDescription root;                    // always a clip
};

}  // namespace frk
