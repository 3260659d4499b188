#pragma once
// An ordered list of children, bottom first. Adding a child that has a parent moves it; adding a present
// child again raises it to the top.

#include <functional>
#include <vector>

#include "platform/display/display_object.h"

namespace frk {

class Container : public DisplayObject {
 public:
  static std::shared_ptr<Container> create() { return std::shared_ptr<Container>(new Container()); }
  // Children that outlive their container (held elsewhere) are left without a parent.
  ~Container() override;
  NodeType type() const override { return NodeType::Container; }

  std::size_t numChildren() const { return children_.size(); }
  const std::vector<DisplayPtr>& children() const { return children_; }
  DisplayPtr childAt(std::size_t i) const { return i < children_.size() ? children_[i] : nullptr; }

  DisplayObject* addChild(DisplayPtr child);
  DisplayObject* addChildAt(DisplayPtr child, std::size_t index);
  bool removeChild(const DisplayObject* child);
  DisplayPtr removeChildAt(std::size_t index);
  void removeChildren();

  // The first child with this name, in child order; nullptr when none.
  DisplayPtr childByName(const std::string& name) const;
  template <class T>
  std::shared_ptr<T> child(const std::string& name) const {
    return std::dynamic_pointer_cast<T>(childByName(name));
  }
  // Depth-first search below this node (children before grandchildren of later siblings).
  DisplayPtr findDescendant(const std::function<bool(const DisplayObject&)>& pred) const;

  int childIndex(const DisplayObject* child) const;  // -1 when not a child
  bool setChildIndex(const DisplayObject* child, std::size_t index);
  // Whether `o` is this container or lies below it.
  bool contains(const DisplayObject* o) const;

  bool touchChildren() const { return touchChildren_; }
  void setTouchChildren(bool v) { touchChildren_ = v; }

  // How many clips of this subtree (this one included) play a timeline of more than one frame, so the
  // frame tick walks only the branches that hold one.
  int tickingClips() const { return ticking_; }

 protected:
  Container() = default;
  void addChildBounds(const Matrix& toSpace, std::optional<Rect>& acc) const override;
  // This node's own timeline started (+1) or stopped (-1) ticking; counted up through the ancestors.
  void countTicking(int delta);

 private:
  void adopt(const DisplayPtr& child);
  std::vector<DisplayPtr> children_;
  bool touchChildren_ = true;
  int ticking_ = 0;
};

using ContainerPtr = std::shared_ptr<Container>;

}  // namespace frk
