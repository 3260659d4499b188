#pragma once
// The movie writer's part for display nodes: the members every node has, its type, children and symbol
// instances. A clip's timeline, a shape's parts and a text node's text go to their own writers.

#include <string>

#include "platform/display/display_object.h"
#include "platform/movie/write_pass.h"

namespace frk::movie_write {

class PaintWriter;
class TextWriter;
class TimelineWriter;

class NodeWriter {
 public:
  NodeWriter(WritePass& pass, TimelineWriter& timelines, PaintWriter& paints, TextWriter& text)
      : pass_(pass), timelines_(timelines), paints_(paints), text_(text) {}

  // The node `o` at `where`, `level` deep (the top node of a tree is 1). The root clip leaves its class
  // name to the document.
  void node(const DisplayObject& o, const std::string& where, int level, bool isRoot);

 private:
  void rotation(const std::string& where, double deg);

  WritePass& pass_;
  TimelineWriter& timelines_;
  PaintWriter& paints_;
  TextWriter& text_;
};

}  // namespace frk::movie_write
