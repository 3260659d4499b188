#include "app/tree_dump.h"

#include "platform/display/clip.h"
#include "platform/display/text_field.h"

namespace frk::app {

nlohmann::json dumpTree(const DisplayObject& node) {
  nlohmann::json j;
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
    for (const auto& child : c->children()) kids.push_back(dumpTree(*child));
  j["children"] = std::move(kids);
  return j;
}

namespace {
DisplayPtr search(const DisplayPtr& node, const std::string& name) {
  if (!node->visible()) return nullptr;
  if (node->name() == name && node->touchable()) return node;
  if (auto* c = dynamic_cast<Container*>(node.get()); c && c->touchChildren()) {
    const auto& kids = c->children();
    for (auto it = kids.rbegin(); it != kids.rend(); ++it)
      if (auto hit = search(*it, name)) return hit;
  }
  return nullptr;
}
}  // namespace

DisplayPtr findTouchable(const DisplayPtr& root, const std::string& name) { return root ? search(root, name) : nullptr; }

}  // namespace frk::app
