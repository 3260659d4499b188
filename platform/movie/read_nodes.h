#pragma once
// The movie reader's part for display nodes: the members every node has, its type and the members that
// type allows, children, and symbol instances (resolved once the whole file is read). A clip's timeline,
// a shape's parts and a text node's text go to their own readers.

#include <cstdint>
#include <vector>

#include "platform/movie/instance_check.h"
#include "platform/movie/read_pass.h"

namespace frk::movie_read {

class PaintReader;
class TextReader;
class TimelineReader;

class NodeReader {
 public:
  NodeReader(ReadPass& pass, TimelineReader& timelines, PaintReader& paints, TextReader& text);

  // Opens a node object at `level`, the value being read.
  void begin(NodeDescription& n, int level);
  void member(Frame& f, const Value& v);
  void end(const Frame& f);
  // An element of a node's children.
  void child(Frame& children, const Value& v);

  // The instance nodes met so far, in file order.
  const std::vector<SymbolReference>& references() const { return refs_; }

 private:
  // A node's type as the file names it; it indexes the members each type allows.
  enum NodeCode : std::int8_t { kNoType = -1, kContainer, kClip, kShape, kText, kInstance };

  bool isRootNode() const;
  void type(NodeDescription& n, NodeCode& code, const std::string& name);

  ReadPass& pass_;
  TimelineReader& timelines_;
  PaintReader& paints_;
  TextReader& text_;
  std::vector<NodeCode> types_;  // by node level
  std::vector<SymbolReference> refs_;
};

}  // namespace frk::movie_read
