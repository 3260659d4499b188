#pragma once
// The movie writer's part for timelines: a clip's own members of its node (frame count, labels, scenes,
// keyframe tracks).

#include <string>
#include <vector>

#include "platform/display/clip.h"
#include "platform/movie/write_pass.h"

namespace frk::movie_write {

class TimelineWriter {
 public:
  explicit TimelineWriter(WritePass& pass) : pass_(pass) {}

  // The clip `c`'s own members (from totalFrames to tracks), each left out at its default.
  void nodeMembers(const Clip& c, const std::string& where);

 private:
  void labels(const Clip& c);
  void scenes(const Clip& c);
  void track(const std::string& child, const std::vector<Keyframe>& frames, const std::string& where);
  void key(const Keyframe& k, const std::string& where);

  WritePass& pass_;
};

}  // namespace frk::movie_write
