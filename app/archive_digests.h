#pragma once
// The SHA-256 of each pack archive this build generated, taken by the build from the archives themselves
// (app/archive_digests.cmake), so that the compiled-in digests always match the archives beside the app.

#include <algorithm>
#include <string_view>

#include "packs/pack_table.h"

namespace frk::app {

struct ArchiveDigest {
  std::string_view archive;  // its name on the pack server
  std::string_view sha256;   // in lower-case hex
};

inline constexpr ArchiveDigest kArchiveDigests[] = {
#include "generated/archive_digests.inc"
};

// The digest of the archive the pack is served as; empty when the build generated no such archive.
constexpr std::string_view archiveDigestOf(const packs::PackRow& pack) {
  for (const ArchiveDigest& d : kArchiveDigests)
    if (d.archive == pack.serverFile) return d.sha256;
  return {};
}

static_assert(std::ranges::all_of(packs::kPacks,
                                  [](const packs::PackRow& p) { return archiveDigestOf(p).size() == 64; }),
              "the build took no digest of a pack's archive");

}  // namespace frk::app
