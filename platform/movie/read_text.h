#pragma once
// The movie reader's part for text: a text node's own members and its format object.

#include "platform/movie/read_pass.h"

namespace frk::movie_read {

class TextReader {
 public:
  explicit TextReader(ReadPass& pass) : pass_(pass) {}

  // One of a text node's own members of the node `node` (from text to selectable).
  void nodeMember(Frame& node, NodeDescription& n, const Value& v);
  void formatMember(Frame& f, const Value& v);

  static TextDescription& textOf(NodeDescription& n) {
    if (!n.text) n.text = std::make_unique<TextDescription>();
    return *n.text;
  }

 private:
  ReadPass& pass_;
};

}  // namespace frk::movie_read
