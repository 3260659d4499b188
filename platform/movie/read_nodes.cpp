/*
 * Fills a NodeDescription tree from JSON as the members arrive. begin() opens a frame for a node,
 * member() stores one member or hands it to another reader, and end() makes the checks that need
 * the node's type, since a JSON object may give its type last. Open nodes share types_, one slot
 * per level, and instances leave their symbol names in refs_ for later. A child goes through the
 * same calls one level deeper.
 */
#include "platform/movie/read_nodes.h"

#include "platform/movie/read_members.h"
#include "platform/movie/read_paints.h"
#include "platform/movie/read_text.h"
#include "platform/movie/read_timelines.h"

namespace frk::movie_read {

namespace mf = movie_format;

namespace {

// Which node members each node type allows, by NodeCode.
constexpr std::uint64_t kCommonMembers = bits(NodeF::type, NodeF::doubleTap);
// bits() includes both ends: bits(2, 4) is (32 - 1) & ~(4 - 1) = 28, which is bits 2, 3 and 4.
// Each range here therefore depends on the order of NodeF, and a member numbered inside it is
// allowed too.
constexpr std::uint64_t kContainerMembers = kCommonMembers | bits(NodeF::touchChildren, NodeF::children);
constexpr std::uint64_t kNodeMembers[] = {
    kContainerMembers,
    kContainerMembers | bits(NodeF::totalFrames, NodeF::tracks),
    kCommonMembers | bit(NodeF::parts),
    kCommonMembers | bits(NodeF::text, NodeF::selectable),
    kCommonMembers | bit(NodeF::symbol),
};

}  // namespace

NodeReader::NodeReader(ReadPass& pass, TimelineReader& timelines, PaintReader& paints, TextReader& text)
    : pass_(pass), timelines_(timelines), paints_(paints), text_(text), types_(mf::kMaxDepth + 2, kNoType) {}

void NodeReader::begin(NodeDescription& n, int level) {
  // Tested before the level is used as an index into types_, and before the push, so that the
  // message names the value being read.
  if (level > mf::kMaxDepth)
    reject(pass_.here() + ": the display tree is deeper than " + std::to_string(mf::kMaxDepth) + " levels");
  Frame& f = pass_.push(Kind::Node, &n, membersOf(kNodeNames));
  f.level = level;
  types_[static_cast<std::size_t>(level)] = kNoType;
  timelines_.beginNode(level);
}

void NodeReader::child(Frame& a, const Value& v) {
  pass_.needContainer(v, Value::Object);
  pass_.countNodes();
  auto& parent = *static_cast<NodeDescription*>(a.target);
  // Growing the list may move earlier siblings, but their frames are closed. The parent stays put,
  // because the list that holds it gets no new entry while it is open.
  parent.children.emplace_back();
  begin(parent.children.back(), a.level + 1);
}

// Two frames are the top level and the node itself. A child of the root already has four: top,
// root, children array, child.
bool NodeReader::isRootNode() const {
  const auto& stack = pass_.stack();
  return stack.size() == 2 && stack[0].kind == Kind::Top;
}

void NodeReader::member(Frame& f, const Value& v) {
  auto& n = *static_cast<NodeDescription*>(f.target);
  switch (f.member) {
    case NodeF::type: type(n, types_[static_cast<std::size_t>(f.level)], pass_.text(v, 32)); break;
    case NodeF::name: n.name = std::move(pass_.text(v)); break;
    case NodeF::className:
      if (isRootNode())
        reject(pass_.here() + ": the root's class is the document class; set the top-level \"className\"");
      n.className = std::move(pass_.text(v));
      break;
    case NodeF::x: n.x = pass_.number(v); break;
    case NodeF::y: n.y = pass_.number(v); break;
    case NodeF::scaleX: n.scaleX = pass_.number(v); break;
    case NodeF::scaleY: n.scaleY = pass_.number(v); break;
    case NodeF::rotation: n.rotation = pass_.number(v); break;
    case NodeF::alpha: n.alpha = pass_.number(v, 0, 1); break;
    case NodeF::visible: n.visible = pass_.flag(v); break;
    case NodeF::touchable: n.touchable = pass_.flag(v); break;
    case NodeF::doubleTap: n.doubleTap = pass_.flag(v); break;
    case NodeF::touchChildren: n.touchChildren = pass_.flag(v); break;
    case NodeF::children:
      pass_.needContainer(v, Value::Array);
      pass_.push(Kind::Children, &n);
      break;
    case NodeF::parts: paints_.parts(n, v); break;
    case NodeF::symbol:
      // The place is noted now, while the stack still describes it. The node keeps the index of
      // its entry: the first instance gets 0, the next 1.
      refs_.push_back({pass_.text(v), pass_.here()});
      n.symbol = static_cast<int>(refs_.size() - 1);
      break;
    default:
      // Relies on NodeF numbering the timeline members as one run.
      if (f.member >= NodeF::totalFrames && f.member <= NodeF::tracks) timelines_.nodeMember(f, n, v);
      else text_.nodeMember(f, n, v);  // from text to selectable
      break;
  }
}

void NodeReader::type(NodeDescription& n, NodeCode& code, const std::string& name) {
  namespace nt = movie_fields::node_type;
  static constexpr std::pair<std::string_view, NodeCode> kCodes[] = {{nt::kShape, kShape},
                                                                     {nt::kClip, kClip},
                                                                     {nt::kContainer, kContainer},
                                                                     {nt::kText, kText},
                                                                     {nt::kInstance, kInstance}};
  // Indexed by NodeCode. An instance becomes a Container and is told apart by its instance flag.
  static constexpr NodeType kNodeTypes[] = {NodeType::Container, NodeType::Clip, NodeType::Shape, NodeType::Text,
                                            NodeType::Container};
  for (const auto& [typeName, c] : kCodes) {
    if (name != typeName) continue;
    if (isRootNode() && c == kInstance)
      reject(pass_.objectPlace(pass_.depth()) + ": the root must be a clip, not an instance");
    if (isRootNode() && c != kClip)
      reject(pass_.objectPlace(pass_.depth()) + ": the root must be a clip, got " + quote(name));
    code = c;
    n.type = kNodeTypes[c];
    n.instance = c == kInstance;
    return;
  }
  if (name == nt::kBitmap) reject(pass_.here() + ": bitmaps are not stored in movie files");
  reject(pass_.here() + ": unknown node type " + quote(name));
}

void NodeReader::end(const Frame& f) {
  auto& n = *static_cast<NodeDescription*>(f.target);
  const NodeCode code = types_[static_cast<std::size_t>(f.level)];
  // Must come first: without a type, code is still kNoType (-1), no valid index into kNodeMembers.
  // The next check works on the bits seen: a container with a symbol is refused there, as its row
  // lacks that bit.
  pass_.need(f, NodeF::type);
  pass_.refuseMembers(f, kNodeMembers[code]);
  if (code == kInstance) pass_.need(f, NodeF::symbol);
  if (code == kText) TextReader::textOf(n);
  if (code == kClip) timelines_.endClip(f, TimelineReader::timeline(n));
}

}  // namespace frk::movie_read
