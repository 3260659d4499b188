#pragma once
// The movie reader's part for timelines: a clip's own members of its node (frame count, labels,
// scenes, keyframe tracks) and the checks that wait for the clip to close, since totalFrames may come
// after the labels and keyframes that must lie within it.

#include <set>
#include <string>
#include <vector>

#include "platform/movie/read_pass.h"

namespace frk::movie_read {

class TimelineReader {
 public:
  explicit TimelineReader(ReadPass& pass);

  // A node opens at `level`: what the previous node there kept is forgotten.
  void beginNode(int level);
  // One of a clip's members of the node `node` (from totalFrames to tracks).
  void nodeMember(Frame& node, NodeDescription& n, const Value& v);
  // The clip `node` closes with its timeline `t`: frames of labels, scenes and keyframes in range.
  void endClip(const Frame& node, const TimelineDescription& t);

  // An element of a labels, scenes, tracks or keys array.
  void element(Frame& array, const Value& v);
  void labelMember(Frame& f, const Value& v);
  void endLabel(const Frame& f);
  void sceneMember(Frame& f, const Value& v);
  void endScene(const Frame& f);
  void trackMember(Frame& f, const Value& v);
  void endTrack(const Frame& f);
  void keyMember(Frame& f, const Value& v);

  static TimelineDescription& timeline(NodeDescription& n) {
    if (!n.clip) n.clip = std::make_unique<TimelineDescription>();
    return *n.clip;
  }

 private:
  // A keyframe's or label's frame, checked against totalFrames when the clip closes (it may come later).
  struct PendingFrame {
    std::size_t track;  // labels: unused
    std::size_t index;  // the label, or the keyframe in its track
    Value value;        // the integer as read
  };
  // What a clip keeps until it closes.
  struct Scratch {
    std::vector<PendingFrame> labelFrames;
    std::vector<PendingFrame> keyFrames;
    std::set<std::string> labelNames, sceneNames, trackChildren;
  };

  Scratch& owner(const Frame& f) { return scratch_[static_cast<std::size_t>(f.level)]; }
  // A label's or scene's name, refused when its clip has one of that name already.
  void uniqueName(std::set<std::string>& names, const std::string& name, const char* what) const;

  ReadPass& pass_;
  std::vector<Scratch> scratch_;  // by node level
};

}  // namespace frk::movie_read
