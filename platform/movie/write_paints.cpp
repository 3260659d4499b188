/*
 * Writes a shape's parts as an array of objects, each with a path and, when present, a fill and a
 * stroke. parts opens each object and its keys, while path and paint supply the nested values, so
 * a paint has the same form in a fill and in a stroke. The where text grows along the way and
 * serves only the messages of refused numbers.
 */
#include "platform/movie/write_paints.h"

namespace frk::movie_write {

namespace fd = movie_fields;
using P = NumberPrecision;

void PaintWriter::parts(const Shape& s, const std::string& where) {
  if (s.parts().empty()) return;
  JsonText& out = pass_.out();
  out.key(fd::kParts).beginArray();
  for (std::size_t i = 0; i < s.parts().size(); ++i) {
    const ShapePart& part = s.parts()[i];
    const std::string at = where + ".parts[" + std::to_string(i) + "]";
    out.beginObject();
    path(part.path, at);
    if (part.fill) {
      out.key(fd::kFill);
      paint(*part.fill, at + ".fill");
    }
    if (part.stroke) {
      out.key(fd::kStroke).beginObject();
      out.key(fd::kPaint);
      paint(part.stroke->paint, at + ".stroke.paint");
      // A width that rounds to 1 is left out, so such a stroke holds only its paint.
      pass_.number(at + ".stroke", fd::kWidth, part.stroke->width, 1, P::Coordinate);
      out.endObject();
    }
    out.endObject();
  }
  out.endArray();
}

void PaintWriter::path(const Path& p, const std::string& where) {
  std::string ops;
  ops.reserve(p.ops().size());
  // The op's enum value indexes the letters, so their order must follow PathOp: values 0, 1, 4
  // give "MLZ".
  for (PathOp op : p.ops()) ops += "MLQCZ"[static_cast<int>(op)];
  JsonText& out = pass_.out();
  out.key(fd::kPath).beginObject();
  out.key(fd::kOps).string(ops);
  out.key(fd::kCoords).beginArray();
  const auto& coords = p.coords();
  for (std::size_t k = 0; k < coords.size(); ++k)
    out.number(movieNumberText(finite(coords[k], where + ".path.coords[" + std::to_string(k) + "]"), P::Coordinate));
  out.endArray();
  out.endObject();
}

void PaintWriter::paint(const Paint& p, const std::string& where) {
  JsonText& out = pass_.out();
  out.beginObject();
  out.key(fd::kKind).string(valueName(fd::kPaintKinds, p.kind));
  if (p.kind == Paint::Kind::Solid) {
    out.key(fd::kColor).string(colorText(p.argb));
    out.endObject();
    return;
  }
  if (p.kind == Paint::Kind::Linear) {
    pass_.number(where, fd::kX0, p.x0, 0, P::Coordinate);
    pass_.number(where, fd::kY0, p.y0, 0, P::Coordinate);
    pass_.number(where, fd::kX1, p.x1, 0, P::Coordinate);
    pass_.number(where, fd::kY1, p.y1, 0, P::Coordinate);
  } else {
    // Any kind other than Solid and Linear lands here, and x0 and y0 are written under kCx and
    // kCy.
    pass_.number(where, fd::kCx, p.x0, 0, P::Coordinate);
    pass_.number(where, fd::kCy, p.y0, 0, P::Coordinate);
    pass_.number(where, fd::kR, p.r, 0, P::Coordinate);
  }
  if (!p.stops.empty()) {
    out.key(fd::kStops).beginArray();
    for (std::size_t i = 0; i < p.stops.size(); ++i) {
      out.beginObject();
      pass_.number(where + ".stops[" + std::to_string(i) + "]", fd::kOffset, p.stops[i].offset, 0, P::Fraction);
      out.key(fd::kColor).string(colorText(p.stops[i].argb));
      out.endObject();
    }
    out.endArray();
  }
  // A gradient's colour, when it is not the one a reader falls back on, is written after its stops.
  const std::uint32_t fallback = p.stops.empty() ? 0xFF000000u : p.stops.front().argb;
  // With stops, the fallback is the first stop's colour; without any, it is 0xFF000000. A gradient
  // whose argb equals it writes no colour of its own.
  if (p.argb != fallback) out.key(fd::kColor).string(colorText(p.argb));
  out.endObject();
}

}  // namespace frk::movie_write
