#pragma once
// The percentage a download shows: loaded of total, to the nearest whole number, an exact half going up,
// in whole numbers only. Nothing announced (a total of 0) shows 0; more than announced shows 100.

#include <cstdint>

namespace frk::packs {

int downloadPercent(std::uint64_t loaded, std::uint64_t total);

}  // namespace frk::packs
