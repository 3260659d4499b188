#pragma once
// Fingerprints of what a leaf, or a whole subtree, draws in its own space, so kept pixels can tell when
// they went stale.

#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>

#include "platform/display/display_object.h"
#include "platform/display/shape.h"
#include "platform/display/text_field.h"

namespace frk {

std::uint64_t contentHash(const Shape& s);
std::uint64_t contentHash(const TextField& t);

// What the shown part of a subtree draws, relative to its root: the root's own transform, alpha and
// visibility are left out, everything below counts.
struct SubtreeContent {
  std::uint64_t hash = 0;
  std::optional<Rect> bounds;  // of the shown leaves, in the root's local space
  std::size_t leaves = 0;      // shown leaves that draw something
  double leafArea = 0;         // the sum of their bounds' areas, in the root's local space
};
// Nullopt when the subtree shows a bitmap (its pixels can change unseen, so no fingerprint holds) or more
// than `maxLeaves` leaves (the walk stops there).
std::optional<SubtreeContent> subtreeContent(const DisplayObject& root,
                                             std::size_t maxLeaves = std::numeric_limits<std::size_t>::max());

}  // namespace frk
