#pragma once
// A test logic that writes what happens to it into a journal: its binding, its first frame, its release.

#include <memory>
#include <string>
#include <vector>

#include "platform/display/clip.h"
#include "platform/movie/logic_registry.h"

namespace frk::test {

inline std::vector<std::string>& journal() {
  static std::vector<std::string> lines;
  return lines;
}

class RecordingLogic : public ClipLogic {
 public:
  RecordingLogic(Clip& clip, std::string tag) : tag_(std::move(tag)) {
    journal().push_back("bind " + tag_);
    clip.addFrameScript(1, [tag = tag_] { journal().push_back("frame1 " + tag); });
  }
  ~RecordingLogic() override { journal().push_back("release " + tag_); }

 private:
  std::string tag_;
};

inline LogicFactory recording(const std::string& tag) {
  return [tag](Clip& clip, const MovieLibrary&) { return std::make_unique<RecordingLogic>(clip, tag); };
}

}  // namespace frk::test
