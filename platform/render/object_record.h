#pragma once
// A cache's record of a display object is found by the object's address, and an address comes back for
// another object once the first is gone; so each record remembers, weakly, whom it was made for.

#include "platform/display/display_object.h"

namespace frk {

// Makes `r` (a record with a `std::weak_ptr<const DisplayObject> owner`) the record of `o`: started
// afresh, after `release(r)`, when it was made for another object or for none. False when `o` is not
// held by a shared_ptr, so that nothing can tie kept pixels to it.
template <class Record, class Release>
bool recordFor(Record& r, const DisplayObject& o, Release release) {
  if (!r.owner.expired() && r.owner.lock().get() == &o) return true;
  release(r);
  r = Record{};
  r.owner = o.weak_from_this();
  return !r.owner.expired();
}

// The record in `records` (a map from addresses to such records) made for `o`; null when there is none,
// or only one made for an object that was at its address before.
template <class Map>
const typename Map::mapped_type* recordOf(const Map& records, const DisplayObject& o) {
  const auto it = records.find(&o);
  if (it == records.end() || it->second.owner.lock().get() != &o) return nullptr;
  return &it->second;
}

}  // namespace frk
