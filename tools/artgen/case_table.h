#pragma once
// A table of one small drawing function per value of an enum, kept in the enum's order so that a value
// finds its function by index; a table out of order, or one that misses the last value, fails to compile.

#include <cstddef>

namespace frk::artgen {

template <class Key, class Fn>
struct Case {
  Key key;
  Fn draw;
};

// Entry i is for the value numbered i, and the table ends on `last`.
template <class Key, class Fn, std::size_t N>
constexpr bool inKeyOrder(const Case<Key, Fn> (&table)[N], Key last) {
  for (std::size_t i = 0; i < N; ++i)
    if (static_cast<std::size_t>(table[i].key) != i) return false;
  return static_cast<std::size_t>(last) + 1 == N;
}

// The function for `key`; null for a value outside the table.
template <class Key, class Fn, std::size_t N>
const Fn* caseFor(const Case<Key, Fn> (&table)[N], Key key) {
  const auto i = static_cast<std::size_t>(key);
  return i < N ? &table[i].draw : nullptr;
}

}  // namespace frk::artgen
