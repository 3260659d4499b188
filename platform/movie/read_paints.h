#pragma once
// The movie reader's part for what shapes are drawn with: a shape's parts, each a path with the paints
// that fill and stroke it, and the gradient stops of a paint. Only one path and one paint are ever open
// at a time, so each has one scratch that keeps its capacity from one to the next.

#include <optional>
#include <vector>

#include "platform/movie/read_pass.h"

namespace frk::movie_read {

class PaintReader {
 public:
  explicit PaintReader(ReadPass& pass) : pass_(pass) {}

  // The shape node `n`'s parts member.
  void parts(NodeDescription& n, const Value& v);

  // Path coordinates are most of a movie's values; they skip the general dispatch. False when this one
  // is refused: the general path then words why.
  bool coordinate(double d) {
    Frame& f = pass_.top();
    if (!(d >= -movie_format::kMaxMagnitude && d <= movie_format::kMaxMagnitude) ||
        pass_.values() >= movie_format::kMaxJsonValues || f.count >= movie_format::kMaxPathCoords)
      return false;
    pass_.countedValue();
    ++f.count;
    path_.coords.push_back(d);
    return true;
  }

  // An element of a parts, coordinates or stops array.
  void element(Frame& array, const Value& v);
  void partMember(Frame& f, const Value& v);
  void pathMember(Frame& f, const Value& v);
  void endPath(const Frame& f);
  void paintMember(Frame& f, const Value& v);
  void endPaint(const Frame& f);
  void strokeMember(Frame& f, const Value& v);
  void stopMember(Frame& f, const Value& v);

 private:
  // A paint kind, or none yet; it indexes the members each kind allows.
  enum PaintCode : std::int8_t {
    kNoKind = -1,
    kSolid = static_cast<std::int8_t>(Paint::Kind::Solid),
    kLinear = static_cast<std::int8_t>(Paint::Kind::Linear),
    kRadial = static_cast<std::int8_t>(Paint::Kind::Radial),
  };

  struct PathScratch {
    std::vector<PathOp> ops;
    std::size_t need = 0;
    std::vector<double> coords;  // reused: its capacity carries over from path to path
  };
  struct PaintScratch {
    PaintCode kind = kNoKind;
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0, cx = 0, cy = 0, r = 0;
    std::optional<std::uint32_t> color;
    std::vector<GradientStop> stops;
    Paint* target = nullptr;
  };

  void beginPaint(Paint& target);

  ReadPass& pass_;
  PathScratch path_;
  PaintScratch paint_;
};

}  // namespace frk::movie_read
