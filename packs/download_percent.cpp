#include "packs/download_percent.h"

namespace frk::packs {

int downloadPercent(std::uint64_t loaded, std::uint64_t total) {
  if (total == 0) return 0;
  if (loaded >= total) return 100;
  // floor(100 * loaded / total + 1/2), wide enough for any announced total.
  using Wide = unsigned __int128;
  return static_cast<int>((Wide(200) * loaded + total) / (Wide(2) * total));
}

}  // namespace frk::packs
