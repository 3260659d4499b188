#pragma once
// A fingerprint of what a leaf draws in its own space, so cached pixels can tell when they went stale.

#include <cstdint>

#include "platform/display/shape.h"
#include "platform/display/text_field.h"

namespace frk {

std::uint64_t contentHash(const Shape& s);
std::uint64_t contentHash(const TextField& t);

}  // namespace frk
