/*
 * Walks the display tree recursively, either copying a node and its descendants into nested JSON
 * or looking a node up by name. The dump is all or nothing: one branch past the level limit
 * discards the whole result. The search has no depth limit and returns null when nothing matches.
 */
#include "app/tree_dump.h"

#include "platform/display/clip.h"
#include "platform/display/text_field.h"

namespace frk::app {

namespace {
// One node and, below it, at most `levelsLeft - 1` more levels; false when the tree goes deeper.
bool dumpNode(const DisplayObject& node, int levelsLeft, nlohmann::json& j) {
  // The root starts with 96, so a node on level 96 is still written, while one on level 97 arrives
  // with 0 and fails the dump.
  if (levelsLeft <= 0) return false;
  j["name"] = node.name();
  j["type"] = node.typeName();
  j["class"] = node.className();
  j["visible"] = node.visible();
  j["alpha"] = node.alpha();
  j["x"] = node.x();
  j["y"] = node.y();
  j["scaleX"] = node.scaleX();
  j["scaleY"] = node.scaleY();
  const Rect b = node.getBounds(nullptr);
  j["bounds"] = {{"x", b.x}, {"y", b.y}, {"w", b.w}, {"h", b.h}};
  if (node.type() == NodeType::Clip) {
    const auto& clip = static_cast<const Clip&>(node);
    j["frame"] = clip.currentFrame();
    j["label"] = clip.currentLabel();
  }
  if (node.type() == NodeType::Text) j["text"] = static_cast<const TextField&>(node).text();
  nlohmann::json kids = nlohmann::json::array();
  if (const auto* c = dynamic_cast<const Container*>(&node))
    for (const auto& child : c->children()) {
      nlohmann::json k;
      if (!dumpNode(*child, levelsLeft - 1, k)) return false;
      kids.push_back(std::move(k));
    }
  j["children"] = std::move(kids);
  return true;
}
}  // namespace

std::optional<nlohmann::json> dumpTree(const DisplayObject& node, std::string& why) {
  nlohmann::json j;
  if (dumpNode(node, kMaxDumpLevels, j)) return j;
  why = "the display tree is deeper than " + std::to_string(kMaxDumpLevels) + " levels";
  return std::nullopt;
}

namespace {
DisplayPtr search(const DisplayPtr& node, const std::string& name) {
  // A hidden node rules out its whole branch, whereas an untouchable one is only passed over
  // itself, and its children are still tried if touchChildren() allows.
  if (!node->visible()) return nullptr;
  // Tested before the children, so a matching container wins over a descendant of the same name.
  if (node->name() == name && node->touchable()) return node;
  if (auto* c = dynamic_cast<Container*>(node.get()); c && c->touchChildren()) {
    const auto& kids = c->children();
    for (auto it = kids.rbegin(); it != kids.rend(); ++it)
      if (auto hit = search(*it, name)) return hit;
  }
  return nullptr;
}
}  // namespace

DisplayPtr findTouchable(const DisplayPtr& root, const std::string& name) {
  return root ? search(root, name) : nullptr;
}

}  // namespace frk::app
