#pragma once
// What each handler of a rigged pack theme does, as a short program over item lists and counters: hide
// or show the entry of a list at a counter (or at a fixed place), and advance a counter over a list
// (plus one, back to 0 at the list's length). Lists are reached through their shared role, or the
// button's own list; counters are the shared x1 to x5, or the button's own index.

#include <span>

#include "packs/rigging_table.h"

namespace frk::packs {

enum class Counter { Own, X1, X2, X3, X4, X5 };

struct Step {
  enum class Op { Hide, Show, Advance };
  Op op;
  Role list;       // Role::Own: the button's own (first) list
  Counter at;      // the counter it reads, or advances
  int fixed = -1;  // Hide or Show at this place instead of at the counter
};

std::span<const Step> stepsOf(Handler h);

}  // namespace frk::packs
