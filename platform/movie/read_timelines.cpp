/*
 * Fills a clip's TimelineDescription from its members and checks the rules that join them.
 * nodeMember pushes a frame for an array, element opens each entry in it, the member methods fill
 * the entry, and the end methods check it as it closes. What must be compared across entries
 * gathers in one Scratch per node level, which beginNode empties and owner finds. Frame numbers
 * wait there until endClip, which knows the final totalFrames.
 */
#include "platform/movie/read_timelines.h"

#include "platform/movie/read_members.h"

namespace frk::movie_read {

namespace mf = movie_format;

using Label = std::pair<std::string, int>;
using Scene = std::pair<std::string, int>;
using Track = std::pair<std::string, std::vector<Keyframe>>;

// The slots are allocated once and the vector does not grow later, so a reference from owner stays
// valid while nodes open and close.
TimelineReader::TimelineReader(ReadPass& pass) : pass_(pass), scratch_(mf::kMaxDepth + 2) {}

// Sibling nodes share the slot of their level. Without clearing, a label "start" in one clip would
// make the same name in the next clip a duplicate.
void TimelineReader::beginNode(int level) {
  Scratch& s = scratch_[static_cast<std::size_t>(level)];
  s.labelFrames.clear();
  s.keyFrames.clear();
  s.labelNames.clear();
  s.sceneNames.clear();
  s.trackChildren.clear();
}

void TimelineReader::nodeMember(Frame& node, NodeDescription& n, const Value& v) {
  switch (node.member) {
    case NodeF::totalFrames: timeline(n).totalFrames = pass_.integer(v, 1, mf::kMaxFrames); break;
    case NodeF::playing: timeline(n).playing = pass_.flag(v); break;
    case NodeF::labels:
      pass_.needContainer(v, Value::Array);
      // The timeline is the frame's target, and element casts it back, so both must name the same
      // type.
      pass_.push(Kind::Labels, &timeline(n));
      break;
    case NodeF::scenes:
      pass_.needContainer(v, Value::Array);
      pass_.push(Kind::Scenes, &timeline(n));
      break;
    case NodeF::tracks:
      pass_.needContainer(v, Value::Array);
      pass_.push(Kind::Tracks, &timeline(n));
      break;
  }
}

void TimelineReader::endClip(const Frame& node, const TimelineDescription& t) {
  const Scratch& s = owner(node);
  auto at = [&](const char* list, std::size_t i, const char* member) {
    return pass_.place(pass_.depth()) + "." + list + "[" + std::to_string(i) + "]" + member;
  };
  auto outOfRange = [&](const std::string& where, const Value& v) {
    reject(where + ": " + v.integerText() + " is out of range 1.." + std::to_string(t.totalFrames));
  };
  for (const auto& p : s.labelFrames)
    if (!p.value.integerWithin(1, t.totalFrames)) outOfRange(at("labels", p.index, ".frame"), p.value);
  // Scenes lie end to end from frame 1. With totalFrames 12 and scenes of 10 and 5 frames, the
  // first covers 1..10, next becomes 11, and the second would end at 11 + 5 - 1 = 15, so it is
  // refused. Frames left over after the last scene are accepted.
  int next = 1;
  for (std::size_t i = 0; i < t.scenes.size(); ++i) {
    const int frames = t.scenes[i].second;
    if (next + frames - 1 > t.totalFrames)
      reject(at("scenes", i, ".frames") + ": the scene ends at frame " + std::to_string(next + frames - 1) +
             ", beyond totalFrames " + std::to_string(t.totalFrames));
    next += frames;
  }
  std::set<int> frames;
  for (std::size_t i = 0; i < s.keyFrames.size(); ++i) {
    const PendingFrame& p = s.keyFrames[i];
    // Keyframes were recorded in reading order, so those of one track are adjacent and one set
    // serves them all, emptied when the track index changes. Frame 5 may thus occur in two tracks
    // but only once in each. Ascending order is not required here.
    if (i == 0 || p.track != s.keyFrames[i - 1].track) frames.clear();
    auto where = [&] { return at("tracks", p.track, "") + ".keys[" + std::to_string(p.index) + "].frame"; };
    if (!p.value.integerWithin(1, t.totalFrames)) outOfRange(where(), p.value);
    const int frame = static_cast<int>(p.value.number);
    if (!frames.insert(frame).second) reject(where() + ": a second keyframe at frame " + std::to_string(frame));
  }
}

void TimelineReader::element(Frame& a, const Value& v) {
  switch (a.kind) {
    case Kind::Labels:
      pass_.openElement(v, static_cast<TimelineDescription*>(a.target)->labels, Kind::Label, membersOf(kLabelNames));
      return;
    case Kind::Scenes:
      pass_.openElement(v, static_cast<TimelineDescription*>(a.target)->scenes, Kind::Scene, membersOf(kSceneNames));
      return;
    case Kind::Tracks:
      pass_.openElement(v, static_cast<TimelineDescription*>(a.target)->tracks, Kind::Track, membersOf(kTrackNames));
      return;
    case Kind::Keys:
      pass_.openElement(v, *static_cast<std::vector<Keyframe>*>(a.target), Kind::Key, membersOf(kKeyNames));
      return;
    default: return;
  }
}

void TimelineReader::labelMember(Frame& f, const Value& v) {
  auto& label = *static_cast<Label*>(f.target);
  switch (f.member) {
    case LabelF::name: label.first = std::move(pass_.text(v)); break;
    case LabelF::frame:
      pass_.needInteger(v);
      // A value outside the widest range is not cast, but it is still queued: a frame of 0 leaves
      // the label's frame as it was, and endClip reports it against the clip's real totalFrames.
      if (v.integerWithin(1, mf::kMaxFrames)) label.second = static_cast<int>(v.number);
      owner(f).labelFrames.push_back({0, f.at, v});
      break;
  }
}

void TimelineReader::endLabel(const Frame& f) {
  pass_.need(f, LabelF::name);
  pass_.need(f, LabelF::frame);
  uniqueName(owner(f).labelNames, static_cast<const Label*>(f.target)->first, "label");
}

void TimelineReader::sceneMember(Frame& f, const Value& v) {
  auto& scene = *static_cast<Scene*>(f.target);
  switch (f.member) {
    case SceneF::name: scene.first = std::move(pass_.text(v)); break;
    case SceneF::frames: scene.second = pass_.integer(v, 1, mf::kMaxFrames); break;
  }
}

void TimelineReader::endScene(const Frame& f) {
  pass_.need(f, SceneF::name);
  pass_.need(f, SceneF::frames);
  uniqueName(owner(f).sceneNames, static_cast<const Scene*>(f.target)->first, "scene");
}

void TimelineReader::uniqueName(std::set<std::string>& names, const std::string& name, const char* what) const {
  if (!names.insert(name).second)
    reject(pass_.memberPlace(pass_.depth(), movie_fields::kName) + ": duplicate " + what + " " + quote(name));
}

void TimelineReader::trackMember(Frame& f, const Value& v) {
  auto& track = *static_cast<Track*>(f.target);
  switch (f.member) {
    case TrackF::child:
      track.first = std::move(pass_.text(v));
      if (!owner(f).trackChildren.insert(track.first).second)
        reject(pass_.here() + ": a second track for " + quote(track.first));
      break;
    case TrackF::keys:
      pass_.needContainer(v, Value::Array);
      pass_.push(Kind::Keys, &track.second);
      break;
  }
}

void TimelineReader::endTrack(const Frame& f) {
  pass_.need(f, TrackF::child);
  pass_.need(f, TrackF::keys);
  const auto& track = *static_cast<const Track*>(f.target);
  // An empty keys array satisfies the need check above, so it is refused separately.
  if (track.second.empty())
    reject(pass_.memberPlace(pass_.depth(), movie_fields::kKeys) + ": a track needs at least one keyframe");
}

void TimelineReader::keyMember(Frame& f, const Value& v) {
  auto& key = *static_cast<Keyframe*>(f.target);
  switch (f.member) {
    case KeyF::frame: {
      pass_.needInteger(v);
      if (v.integerWithin(1, mf::kMaxFrames)) key.frame = static_cast<int>(v.number);
      // The keyframe must be on top of the stack here. With 7 frames open it is at index 6, its
      // Keys array at 5 and the Track at 4, whose at is the track's index in tracks.
      const std::size_t track = pass_.stack()[pass_.stack().size() - 3].at;  // Track, Keys, this keyframe
      owner(f).keyFrames.push_back({track, f.at, v});
      break;
    }
    case KeyF::tween: key.tween = pass_.flag(v); break;
    // State fields are set only for members that occur, so a property the file leaves out stays
    // unset instead of taking a default.
    case KeyF::x: key.state.x = pass_.number(v); break;
    case KeyF::y: key.state.y = pass_.number(v); break;
    case KeyF::scaleX: key.state.scaleX = pass_.number(v); break;
    case KeyF::scaleY: key.state.scaleY = pass_.number(v); break;
    case KeyF::rotation: key.state.rotation = pass_.number(v); break;
    case KeyF::alpha: key.state.alpha = pass_.number(v, 0, 1); break;
    case KeyF::visible: key.state.visible = pass_.flag(v); break;
  }
}

}  // namespace frk::movie_read
