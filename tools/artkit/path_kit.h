#pragma once
// Path building blocks for drawn art: arcs, capsules, smooth curves through points, stars, hearts and
// petals. Angles are radians, growing clockwise on screen (y points down), 0 along +x.

#include <vector>

#include "platform/display/geom.h"
#include "platform/display/shape.h"

namespace frk::art {

// Appends an elliptical arc from angle a0 to a1 (either direction). With `connect` the arc joins the
// current point by a line; otherwise it starts a new subpath.
void arcTo(Path& p, double cx, double cy, double rx, double ry, double a0, double a1, bool connect = true);
// An ellipse wound the other way than Path::ellipse, to cut a hole out of a shape in the same part.
Path ellipseReversed(double cx, double cy, double rx, double ry);
// An ellipse turned by `angle` radians about its centre.
Path rotatedEllipse(double cx, double cy, double rx, double ry, double angle);
// A rounded tube from a (radius ra) to b (radius rb): limbs, sleeves, straps.
Path capsule(Point a, Point b, double ra, double rb);
// A closed curve passing through every point (Catmull-Rom turned into cubics).
void smoothClosed(Path& p, const std::vector<Point>& pts, double tension = 1.0);
Path smoothClosed(const std::vector<Point>& pts, double tension = 1.0);
// An open curve through the points; `connect` as for arcTo.
void smoothOpen(Path& p, const std::vector<Point>& pts, bool connect = false, double tension = 1.0);
Path star(double cx, double cy, double outer, double inner, int points, double rotation = 0);
Path heart(double cx, double cy, double size);
// A plus-shaped cross, one outline: arms reaching `reach` from the centre, `reach * thick` wide either side of their
// middle.
Path plusShape(Point c, double reach, double thick);
// A drop hanging from (cx, cy) with its round end `length` further along `angle`.
Path teardrop(double cx, double cy, double radius, double length, double angle);
// Round petals around a centre.
std::vector<Path> petals(double cx, double cy, double radius, int count, double petalRx, double petalRy,
                         double rotation = 0);
// A wavy edge from a to b made of `bumps` half-circle bulges to the left of the direction of travel.
void scallopTo(Path& p, Point a, Point b, int bumps, double depth);
// Every path's subpaths in one path, to paint many small marks as one part. The shapes must not
// overlap: an even-odd fill would cut them out.
Path joined(const std::vector<Path>& paths);
// The path with every point mapped by `m`.
Path mapped(const Path& p, const Matrix& m);
// Points on an ellipse.
Point onEllipse(double cx, double cy, double rx, double ry, double angle);
Point lerp(Point a, Point b, double t);

}  // namespace frk::art
