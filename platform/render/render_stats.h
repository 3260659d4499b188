#pragma once
// What one draw did: leaves drawn, leaves skipped because they miss the target, alpha groups made, and
// how the drawn leaves used kept pixels (reused, made afresh, or stretched while their transform moves).

namespace frk {

struct RenderStats {
  int drawn = 0;
  int culled = 0;
  int groups = 0;
  int cacheHits = 0;
  int cacheMade = 0;
  int stretched = 0;
};

}  // namespace frk
