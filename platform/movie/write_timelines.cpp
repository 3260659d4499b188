/*
 * Writes a clip's timeline into the node object its caller has open. nodeMembers decides which
 * members are needed; labels and scenes write whole arrays, while track writes one entry and calls
 * key for each of its keyframes. Only tracks carry a where text, as keyframes hold the doubles
 * that finite may refuse.
 */
#include "platform/movie/write_timelines.h"

#include <optional>

namespace frk::movie_write {

namespace fd = movie_fields;
using P = NumberPrecision;

void TimelineWriter::nodeMembers(const Clip& c, const std::string& where) {
  JsonText& out = pass_.out();
  if (c.totalFrames() != 1) out.key(fd::kTotalFrames).integer(c.totalFrames());
  if (!c.isPlaying()) out.key(fd::kPlaying).boolean(false);
  if (!c.labels().empty()) labels(c);
  if (!c.scenes().empty()) scenes(c);
  if (!c.keyframes().empty()) {
    out.key(fd::kTracks).beginArray();
    std::size_t t = 0;
    // t counts tracks in the order written, so a message's index matches the entry's place in the
    // array.
    for (const auto& [child, frames] : c.keyframes())
      track(child, frames, where + ".tracks[" + std::to_string(t++) + "]");
    out.endArray();
  }
}

void TimelineWriter::labels(const Clip& c) {
  JsonText& out = pass_.out();
  out.key(fd::kLabels).beginArray();
  for (const auto& [name, frame] : c.labels()) {
    out.beginObject();
    out.key(fd::kName).string(name);
    out.key(fd::kFrame).integer(frame);
    out.endObject();
  }
  out.endArray();
}

void TimelineWriter::scenes(const Clip& c) {
  JsonText& out = pass_.out();
  out.key(fd::kScenes).beginArray();
  for (const Scene& s : c.scenes()) {
    out.beginObject();
    out.key(fd::kName).string(s.name);
    out.key(fd::kFrames).integer(s.numFrames);
    out.endObject();
  }
  out.endArray();
}

void TimelineWriter::track(const std::string& child, const std::vector<Keyframe>& frames, const std::string& where) {
  JsonText& out = pass_.out();
  out.beginObject();
  out.key(fd::kChild).string(child);
  out.key(fd::kKeys).beginArray();
  for (std::size_t i = 0; i < frames.size(); ++i) key(frames[i], where + ".keys[" + std::to_string(i) + "]");
  out.endArray();
  out.endObject();
}

void TimelineWriter::key(const Keyframe& k, const std::string& where) {
  JsonText& out = pass_.out();
  out.beginObject();
  out.key(fd::kFrame).integer(k.frame);
  if (k.tween) out.key(fd::kTween).boolean(true);
  // Present state fields are written even at their defaults: presence is what sets a property.
  auto opt = [&](std::string_view name, const std::optional<double>& v, NumberPrecision p) {
    // An unset field writes nothing, while a set x of 0 is written. Unlike pass_.number, this
    // compares with no default, because leaving out the 0 would turn a keyframe that sets x into
    // one that does not.
    if (v) out.key(name).number(movieNumberText(finite(*v, place(where, name)), p));
  };
  opt(fd::kX, k.state.x, P::Coordinate);
  opt(fd::kY, k.state.y, P::Coordinate);
  opt(fd::kScaleX, k.state.scaleX, P::Scale);
  opt(fd::kScaleY, k.state.scaleY, P::Scale);
  opt(fd::kRotation, k.state.rotation, P::Angle);
  opt(fd::kAlpha, k.state.alpha, P::Fraction);
  // The test asks whether visible is set, not whether it is true, so a set false is written.
  if (k.state.visible) out.key(fd::kVisible).boolean(*k.state.visible);
  out.endObject();
}

}  // namespace frk::movie_write
