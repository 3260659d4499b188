#pragma once
// The base of the display tree: a named node with a transform, alpha and visibility, a parent, bounds in
// any coordinate space and hit testing. Nodes are held by shared_ptr; a parent owns its children.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/display/geom.h"
#include "platform/events/event_dispatcher.h"

namespace frk {

class Container;
class Stage;

enum class NodeType { Shape, Text, Bitmap, Container, Clip };

class DisplayObject : public EventDispatcher, public std::enable_shared_from_this<DisplayObject> {
 public:
  ~DisplayObject() override;

  virtual NodeType type() const = 0;
  // "shape", "text", "bitmap", "container", "clip"
  const char* typeName() const;

  const std::string& name() const { return name_; }
  void setName(std::string n) { name_ = std::move(n); }
  // The compiled-in logic class bound to this node, if any (a movie's document class, a clip class).
  const std::string& className() const { return className_; }
  void setClassName(std::string c) { className_ = std::move(c); }

  double x() const { return x_; }
  double y() const { return y_; }
  void setX(double v);
  void setY(double v);
  void setPosition(double x, double y);
  double scaleX() const { return sx_; }
  double scaleY() const { return sy_; }
  void setScaleX(double v);
  void setScaleY(double v);
  void setScale(double v);
  double rotation() const { return rot_; }  // degrees, clockwise on screen
  void setRotation(double deg);
  double alpha() const { return alpha_; }
  void setAlpha(double a);
  bool visible() const { return visible_; }
  void setVisible(bool v);

  // Whether the node itself can be the target of a touch; children are governed by touchChildren.
  bool touchable() const { return touchable_; }
  void setTouchable(bool v) { touchable_ = v; }
  bool doubleTapEnabled() const { return doubleTap_; }
  void setDoubleTapEnabled(bool v) { doubleTap_ = v; }

  Container* parent() const { return parent_; }
  Stage* stage() const;
  // The outermost ancestor (this node when it has no parent).
  const DisplayObject* root() const;

  // Own transform (into the parent's space) and the concatenation up to the tree's root.
  Matrix matrix() const { return Matrix::compose(x_, y_, sx_, sy_, rot_); }
  Matrix globalMatrix() const;
  // The transform from this node's space into `space`'s (nullptr: the root's, which is the stage's).
  Matrix matrixTo(const DisplayObject* space) const;
  Point localToGlobal(Point p) const { return globalMatrix().apply(p); }
  Point globalToLocal(Point p) const { return globalMatrix().inverted().apply(p); }

  // Bounds over the node's own content and all its children, shown or hidden, in `space`'s coordinates
  // (nullptr: global). Nothing at all to bound yields nullopt; getBounds then answers (0, 0, 0, 0).
  std::optional<Rect> boundsIn(const DisplayObject* space) const;
  Rect getBounds(const DisplayObject* space) const { return boundsIn(space).value_or(Rect{}); }
  // Size of the bounds in the parent's space.
  double width() const;
  double height() const;
  // Rescale so that the size in the parent's space becomes `w` (`h`); the position stays. Nothing happens
  // when the node has nothing to bound.
  void setWidth(double w);
  void setHeight(double h);

  // The own content's bounds in local coordinates, without children.
  virtual std::optional<Rect> ownBounds() const { return std::nullopt; }
  // Whether a point in local coordinates lies on the own content.
  virtual bool hitsOwnContent(Point local) const;
  // Shapes and bitmaps pass their touches to the nearest interactive ancestor.
  virtual bool interactive() const { return true; }

  std::shared_ptr<DisplayObject> self() { return shared_from_this(); }
  std::shared_ptr<const DisplayObject> self() const { return shared_from_this(); }

  // Bumped by every change that can alter a drawn frame of a stage; the window redraws when it moved.
  // Changes out of sight (off the stage, under a hidden or fully transparent node) leave it alone, so
  // an animation that plays while hidden costs no frames.
  static std::uint64_t revision() { return s_revision; }
  static void touchRevision() { ++s_revision; }
  // Whether this node can be seen on a stage: it hangs under one, and neither it nor any ancestor is
  // hidden or fully transparent.
  bool shownOnStage() const;

 protected:
  DisplayObject() = default;
  void changed() {
    if (shownOnStage()) ++s_revision;
  }
  void collectBubblePath(std::vector<std::shared_ptr<void>>& keep, std::vector<EventDispatcher*>& path,
                         bool bubbles) override;
  // Accumulates bounds of children (containers override).
  virtual void addChildBounds(const Matrix&, std::optional<Rect>&) const {}

 private:
  friend class Container;
  static std::uint64_t s_revision;

  std::string name_;
  std::string className_;
  Container* parent_ = nullptr;
  double x_ = 0, y_ = 0, sx_ = 1, sy_ = 1, rot_ = 0, alpha_ = 1;
  bool visible_ = true;
  bool touchable_ = true;
  bool doubleTap_ = false;
};

using DisplayPtr = std::shared_ptr<DisplayObject>;

}  // namespace frk
