#pragma once
// Vector art: parts, each a path with an optional fill and an optional stroke. Colours are ARGB.

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/display/display_object.h"

namespace frk {

struct GradientStop {
  double offset = 0;  // 0..1
  std::uint32_t argb = 0xFF000000;
};

struct Paint {
  enum class Kind { Solid, Linear, Radial };
  Kind kind = Kind::Solid;
  std::uint32_t argb = 0xFF000000;
  // Linear: from (x0, y0) to (x1, y1). Radial: centre (x0, y0), radius r.
  double x0 = 0, y0 = 0, x1 = 0, y1 = 0, r = 0;
  std::vector<GradientStop> stops;

  static Paint solid(std::uint32_t argb) {
    Paint p;
    p.argb = argb;
    return p;
  }
  static Paint linear(double x0, double y0, double x1, double y1, std::vector<GradientStop> stops);
  static Paint radial(double cx, double cy, double r, std::vector<GradientStop> stops);
};

struct Stroke {
  Paint paint;
  double width = 1;
};

enum class PathOp : std::uint8_t { Move, Line, Quad, Cubic, Close };

class Path {
 public:
  Path& moveTo(double x, double y);
  Path& lineTo(double x, double y);
  Path& quadTo(double cx, double cy, double x, double y);
  Path& cubicTo(double c1x, double c1y, double c2x, double c2y, double x, double y);
  Path& close();
  Path& rect(double x, double y, double w, double h);
  Path& roundRect(double x, double y, double w, double h, double radius);
  Path& ellipse(double cx, double cy, double rx, double ry);
  Path& circle(double cx, double cy, double r) { return ellipse(cx, cy, r, r); }
  Path& polygon(const std::vector<Point>& pts);

  const std::vector<PathOp>& ops() const { return ops_; }
  const std::vector<double>& coords() const { return coords_; }
  bool empty() const { return ops_.empty(); }
  // Bounds of every point, control points included (a safe over-estimate for curves).
  std::optional<Rect> bounds() const;
  // One subpath as points, each curve cut into a fixed number of lines; `closed` when a Close ended it.
  struct FlatSubpath {
    std::vector<Point> points;
    bool closed = false;
  };
  // Every non-empty subpath, its quadratic and cubic curves cut into `curveSteps` lines each.
  std::vector<FlatSubpath> flattened(int curveSteps) const;
  // Even-odd test against the path flattened into polygons.
  bool contains(Point p) const;
  // Appends raw data (used by the movie reader); false when the coordinate count does not fit the ops.
  bool assign(std::vector<PathOp> ops, std::vector<double> coords);

 private:
  std::vector<PathOp> ops_;
  std::vector<double> coords_;
};

struct ShapePart {
  Path path;
  std::optional<Paint> fill;
  std::optional<Stroke> stroke;
};

class Shape : public DisplayObject {
 public:
  static std::shared_ptr<Shape> create() { return std::shared_ptr<Shape>(new Shape()); }
  NodeType type() const override { return NodeType::Shape; }
  bool interactive() const override { return false; }

  ShapePart& addPart(std::optional<Paint> fill, std::optional<Stroke> stroke = std::nullopt);
  // Convenience: a filled path part.
  Path& fill(std::uint32_t argb) { return addPart(Paint::solid(argb)).path; }
  void clear();
  const std::vector<ShapePart>& parts() const { return shared_ ? *shared_ : parts_; }
  // Call after editing parts in place (through mutableParts) so bounds and the drawing refresh.
  std::vector<ShapePart>& mutableParts() {
    own();
    dirty_ = true;
    changed();
    return parts_;
  }
  // Draws `parts` without a copy of its own until it is edited: the instances of one movie symbol
  // share their art.
  void shareParts(std::shared_ptr<const std::vector<ShapePart>> parts);

  std::optional<Rect> ownBounds() const override;
  bool hitsOwnContent(Point local) const override;

 protected:
  Shape() = default;

 private:
  void own();

  std::vector<ShapePart> parts_;
  std::shared_ptr<const std::vector<ShapePart>> shared_;  // when set, the parts (parts_ is empty)
  mutable std::optional<Rect> bounds_;
  mutable bool dirty_ = true;
};

using ShapePtr = std::shared_ptr<Shape>;

}  // namespace frk
