/*
 * Reads a shape's parts from JSON: parts() opens the array, element() adds a part, and
 * partMember() opens its path, fill or stroke. Paths and paints are gathered in path_ and paint_,
 * then checked and handed to their targets by endPath() and endPaint(), because their members may
 * come in any order. Strokes write straight to the description. Gradient stops are written into
 * the paint's scratch and leave with it.
 */
#include "platform/movie/read_paints.h"

#include "platform/movie/read_members.h"

namespace frk::movie_read {

namespace mf = movie_format;

namespace {

// Which paint members each paint kind allows.
constexpr std::uint64_t kPaintMembers[] = {
    bit(PaintF::kind) | bit(PaintF::color),
    bit(PaintF::kind) | bit(PaintF::color) | bits(PaintF::x0, PaintF::y1) | bit(PaintF::stops),
    bit(PaintF::kind) | bit(PaintF::color) | bits(PaintF::cx, PaintF::r) | bit(PaintF::stops),
};

}  // namespace

void PaintReader::parts(NodeDescription& n, const Value& v) {
  pass_.needContainer(v, Value::Array);
  pass_.push(Kind::Parts, &n);
}

void PaintReader::element(Frame& a, const Value& v) {
  switch (a.kind) {
    case Kind::Coords:
      // count already includes this element, so the last one allowed has count equal to the limit
      // and passes. coordinate() tests before it counts, hence its >= for the same limit.
      if (a.count > mf::kMaxPathCoords)
        reject(pass_.place(pass_.depth()) + ": more than " + std::to_string(mf::kMaxPathCoords) + " coordinates");
      path_.coords.push_back(pass_.number(v));
      return;
    case Kind::Parts:
      // The new part's address stays good while its frame is open, since the list grows again only
      // at the next element.
      pass_.openElement(v, static_cast<NodeDescription*>(a.target)->parts, Kind::Part, membersOf(kPartNames));
      return;
    case Kind::Stops:
      if (a.count > mf::kMaxGradientStops)
        reject(pass_.place(pass_.depth()) + ": more than " + std::to_string(mf::kMaxGradientStops) + " stops");
      pass_.openElement(v, paint_.stops, Kind::Stop, membersOf(kStopNames));
      return;
    default: return;
  }
}

// Everything the last paint left must be cleared, or a member this one omits would take the old
// value. Omitted coordinates thus read as 0, and an empty colour means that none was given.
void PaintReader::beginPaint(Paint& target) {
  paint_.kind = kNoKind;
  paint_.x0 = paint_.y0 = paint_.x1 = paint_.y1 = paint_.cx = paint_.cy = paint_.r = 0;
  paint_.color.reset();
  paint_.stops.clear();
  paint_.target = &target;
  pass_.push(Kind::Paint, &target, membersOf(kPaintNames));
}

void PaintReader::partMember(Frame& f, const Value& v) {
  auto& part = *static_cast<ShapePart*>(f.target);
  pass_.needContainer(v, Value::Object);
  switch (f.member) {
    case PartF::path:
      path_.ops.clear();
      path_.need = 0;
      path_.coords.clear();
      pass_.push(Kind::Path, &part, membersOf(kPathNames));
      break;
    // emplace() makes the fill exist before it is read; endPaint() later writes the finished paint
    // to that address.
    case PartF::fill: beginPaint(part.fill.emplace()); break;
    case PartF::stroke: pass_.push(Kind::Stroke, &part.stroke.emplace(), membersOf(kStrokeNames)); break;
  }
}

void PaintReader::pathMember(Frame& f, const Value& v) {
  switch (f.member) {
    case PathF::ops: {
      const std::string& ops = pass_.text(v, mf::kMaxPathOps);
      path_.ops.reserve(ops.size());
      // Adds up the coordinates the ops call for, two per point: "MLQZ" needs 2 + 2 + 4 + 0 = 8.
      // They are only compared in endPath(), as coords may come before or after ops.
      for (std::size_t i = 0; i < ops.size(); ++i) {
        switch (ops[i]) {
          case 'M': path_.ops.push_back(PathOp::Move), path_.need += 2; break;
          case 'L': path_.ops.push_back(PathOp::Line), path_.need += 2; break;
          case 'Q': path_.ops.push_back(PathOp::Quad), path_.need += 4; break;
          case 'C': path_.ops.push_back(PathOp::Cubic), path_.need += 6; break;
          case 'Z': path_.ops.push_back(PathOp::Close); break;
          default:
            reject(pass_.here() + ": unknown path op " + quote(ops.substr(i, 1)) + " at " + std::to_string(i) +
                   " (M, L, Q, C or Z)");
        }
      }
      break;
    }
    case PathF::coords:
      pass_.needContainer(v, Value::Array);
      // No target: the numbers go to path_.coords, whether through element() or coordinate().
      pass_.push(Kind::Coords, nullptr);
      break;
  }
}

void PaintReader::endPath(const Frame& f) {
  pass_.need(f, PathF::ops);
  pass_.need(f, PathF::coords);
  // Too many is refused as well as too few. Empty ops with an empty coords array pass, as both
  // counts are 0.
  if (path_.need != path_.coords.size())
    reject(pass_.place(pass_.depth()) + ": " + std::to_string(path_.coords.size()) + " coordinates, the ops need " +
           std::to_string(path_.need));
  // An exact-size copy: the scratch keeps its capacity for the next path, the movie no slack.
  static_cast<ShapePart*>(f.target)->path.assign(std::move(path_.ops), path_.coords);
  path_.ops = {};
}

void PaintReader::paintMember(Frame& f, const Value& v) {
  switch (f.member) {
    case PaintF::kind: {
      const std::string& kind = pass_.text(v, 16);
      // Cleared so that a name not found in the table is still kNoKind after the loop.
      paint_.kind = kNoKind;
      for (const auto& [name, value] : movie_fields::kPaintKinds)
        if (kind == name) paint_.kind = static_cast<PaintCode>(value);
      if (paint_.kind == kNoKind)
        reject(pass_.here() + ": unknown paint kind " + quote(kind) + " (solid, linear or radial)");
      break;
    }
    case PaintF::color: paint_.color = pass_.color(v); break;
    case PaintF::x0: paint_.x0 = pass_.number(v); break;
    case PaintF::y0: paint_.y0 = pass_.number(v); break;
    case PaintF::x1: paint_.x1 = pass_.number(v); break;
    case PaintF::y1: paint_.y1 = pass_.number(v); break;
    case PaintF::cx: paint_.cx = pass_.number(v); break;
    case PaintF::cy: paint_.cy = pass_.number(v); break;
    case PaintF::r: paint_.r = pass_.number(v, 0); break;
    case PaintF::stops:
      pass_.needContainer(v, Value::Array);
      pass_.push(Kind::Stops, nullptr);
      break;
  }
}

void PaintReader::endPaint(const Frame& f) {
  // Guards the index below, since kNoKind is -1. Members were stored whatever the kind, so a solid
  // paint with stops is refused only here.
  pass_.need(f, PaintF::kind);
  pass_.refuseMembers(f, kPaintMembers[paint_.kind]);
  Paint p;
  switch (paint_.kind) {
    case kSolid: p = Paint::solid(paint_.color.value_or(0xFF000000)); break;
    case kLinear: p = Paint::linear(paint_.x0, paint_.y0, paint_.x1, paint_.y1, std::move(paint_.stops)); break;
    case kRadial: p = Paint::radial(paint_.cx, paint_.cy, paint_.r, std::move(paint_.stops)); break;
    case kNoKind: break;
  }
  // A gradient may carry a colour too, and this is where it is kept. For a solid paint it repeats
  // the value just set; without a colour, solid has fallen back to opaque black.
  if (paint_.color) p.argb = *paint_.color;
  *paint_.target = std::move(p);
  paint_.stops = {};
}

void PaintReader::strokeMember(Frame& f, const Value& v) {
  auto& stroke = *static_cast<Stroke*>(f.target);
  switch (f.member) {
    case StrokeF::paint:
      pass_.needContainer(v, Value::Object);
      // The one paint scratch is free here: a part's fill, if it came first, has already closed.
      beginPaint(stroke.paint);
      break;
    case StrokeF::width: stroke.width = pass_.number(v, 0); break;
  }
}

void PaintReader::stopMember(Frame& f, const Value& v) {
  // Points at the last entry of paint_.stops, which stays in place until the next stop is opened.
  auto& stop = *static_cast<GradientStop*>(f.target);
  switch (f.member) {
    case StopF::offset: stop.offset = pass_.number(v, 0, 1); break;
    case StopF::color: stop.argb = pass_.color(v); break;
  }
}

}  // namespace frk::movie_read
