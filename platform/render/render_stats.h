#pragma once
// What one draw did: leaves drawn, leaves skipped because they miss the target, nodes skipped because
// an opaque leaf over the whole target hides them (see occlusion.h), alpha groups made, and
// how the drawn leaves used kept pixels (reused, made afresh, or stretched while their transform moves),
// how many moving subtrees were drawn as one layer (and how many of those layers were made afresh), and
// how many subtrees that hold still were drawn from their flattened pixels (and how many of those were
// flattened afresh). The leaves inside a reused layer or flattened subtree are not counted as drawn.
// Of the leaves whose pixels were made afresh, `madeAhead` were made on the render workers (raster_plan.h).

namespace frk {

struct RenderStats {
  int drawn = 0;
  int culled = 0;
  int occluded = 0;
  int groups = 0;
  int cacheHits = 0;
  int cacheMade = 0;
  int madeAhead = 0;
  int stretched = 0;
  int layers = 0;
  int layersMade = 0;
  int flats = 0;
  int flatsMade = 0;
};

}  // namespace frk
