#include "platform/display/stage.h"

#include <vector>

#include "platform/display/clip.h"

namespace frk {

StagePtr Stage::create(double width, double height) {
  auto s = std::shared_ptr<Stage>(new Stage());
  s->w_ = width;
  s->h_ = height;
  s->setName("stage");
  return s;
}

void Stage::setStageSize(double width, double height) {
  if (width == w_ && height == h_) return;
  w_ = width;
  h_ = height;
  changed();
  Event e(ev::kResize);
  dispatchEvent(e);
}

namespace {
// The playing clips below `node`, parents before children, visiting only the branches that hold one.
void collectTicking(const Container& node, std::vector<std::weak_ptr<DisplayObject>>& out) {
  if (node.type() == NodeType::Clip) {
    const auto& clip = static_cast<const Clip&>(node);
    if (clip.isPlaying() && clip.totalFrames() > 1) out.push_back(std::const_pointer_cast<DisplayObject>(clip.self()));
  }
  for (const auto& child : node.children()) {
    auto* c = dynamic_cast<const Container*>(child.get());
    if (c && c->tickingClips() > 0) collectTicking(*c, out);
  }
}
}  // namespace

void Stage::tickFrame() {
  // Collect first: frame scripts may add, remove or re-parent clips while timelines advance.
  std::vector<std::weak_ptr<DisplayObject>> playing;
  if (tickingClips() > 0) collectTicking(*this, playing);
  for (auto& w : playing)
    if (auto c = w.lock(); c && c->stage() == this) static_cast<Clip&>(*c).advance();
  Event e(ev::kEnterFrame);
  dispatchEvent(e);
}

namespace {
struct Hit {
  bool hit = false;
  DisplayPtr target;
};

Hit hitNode(const DisplayPtr& node, const Matrix& parentGlobal, Point p) {
  if (!node->visible()) return {};
  auto* c = dynamic_cast<Container*>(node.get());
  // A container that is neither a target itself nor open to touches below lets touches through to what
  // lies beneath (a leaf that is not touchable still catches the touch for its parent).
  if (c && !c->touchable() && !c->touchChildren()) return {};
  const Matrix g = node->matrix().then(parentGlobal);
  if (c) {
    const auto& kids = c->children();
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
      Hit h = hitNode(*it, g, p);
      if (!h.hit) continue;
      if (h.target && c->touchChildren()) return h;
      // The child hit content that cannot be a target itself (or children are closed): this node claims it.
      if (node->touchable()) return {true, node};
      return {true, nullptr};
    }
  }
  const Matrix inv = g.inverted();
  if (node->hitsOwnContent(inv.apply(p))) {
    if (node->interactive() && node->touchable()) return {true, node};
    return {true, nullptr};
  }
  return {};
}
}  // namespace

DisplayPtr Stage::hitTest(Point stagePoint) {
  Hit h = hitNode(self(), Matrix{}, stagePoint);
  if (h.target) return h.target;
  return self();
}

}  // namespace frk
