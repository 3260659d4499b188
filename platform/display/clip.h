#pragma once
// A container with a timeline: numbered frames from 1, labels, scenes, frame scripts run when a frame is
// entered, and keyframed states of named children. A one-frame timeline never re-enters its frame.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/display/container.h"

namespace frk {

// Logic attached to a clip (a movie's document class, a clip class of the art). It lives as long as the
// clip keeps it, or until a movie unload releases it.
class ClipLogic {
 public:
  virtual ~ClipLogic() = default;
};

// What a keyframe sets on a named child; unset fields are left alone.
struct ChildState {
  std::optional<double> x, y, scaleX, scaleY, rotation, alpha;
  std::optional<bool> visible;
};

struct Keyframe {
  int frame = 1;
  ChildState state;
  bool tween = false;  // interpolate numbers towards the next keyframe
};

struct Scene {
  std::string name;
  int firstFrame = 1;  // frame of the whole timeline where the scene starts
  int numFrames = 1;
};

class Clip : public Container {
 public:
  static std::shared_ptr<Clip> create(int totalFrames = 1) {
    auto c = std::shared_ptr<Clip>(new Clip());
    c->setTotalFrames(totalFrames);
    return c;
  }
  NodeType type() const override { return NodeType::Clip; }
  ~Clip() override;

  int totalFrames() const { return total_; }
  void setTotalFrames(int n);
  int currentFrame() const { return current_; }
  bool isPlaying() const { return playing_; }

  void play() { setPlaying(true); }
  void stop() { setPlaying(false); }
  // Frames are counted over the whole timeline; a scene name makes `frame` count inside that scene.
  // Unknown labels or scenes, and frames out of range, change nothing and return false.
  bool gotoAndStop(int frame, const std::string& scene = {});
  bool gotoAndPlay(int frame, const std::string& scene = {});
  bool gotoAndStop(const std::string& label);
  bool gotoAndPlay(const std::string& label);
  void nextFrame();
  // One tick of a playing timeline (the stage calls it once a frame).
  void advance();
  // Enters the first frame as when the clip is first made; runs its script.
  void enterFirstFrame();

  void addFrameScript(int frame, std::function<void()> fn);
  void clearFrameScripts() { scripts_.clear(); }

  void addLabel(const std::string& name, int frame) { labels_[name] = frame; }
  std::optional<int> labelFrame(const std::string& name) const;
  // The label of the current frame or the closest earlier one; empty when none.
  std::string currentLabel() const;
  const std::map<std::string, int>& labels() const { return labels_; }

  void addScene(const std::string& name, int numFrames);
  const std::vector<Scene>& scenes() const { return scenes_; }
  std::string currentScene() const;

  void setKeyframes(const std::string& childName, std::vector<Keyframe> frames);
  const std::map<std::string, std::vector<Keyframe>>& keyframes() const { return tracks_; }

  void attachLogic(std::unique_ptr<ClipLogic> logic) { logic_ = std::move(logic); }
  ClipLogic* logic() const { return logic_.get(); }
  std::unique_ptr<ClipLogic> detachLogic() { return std::move(logic_); }

 protected:
  Clip() = default;

 private:
  // `frame` of `scene` (of the whole timeline when empty) as a frame of the timeline; none when the
  // scene is unknown or has no such frame.
  std::optional<int> timelineFrame(int frame, const std::string& scene) const;
  bool goTo(int frame, bool play);
  void setPlaying(bool playing);
  // Keeps the tick count of the ancestors in step with playing_ and total_.
  void updateTicking();
  void enter(int frame);
  void applyKeyframes();

  int total_ = 1;
  int current_ = 1;
  bool playing_ = true;
  bool ticking_ = false;
  std::map<int, std::function<void()>> scripts_;
  std::map<std::string, int> labels_;
  std::vector<Scene> scenes_;
  std::map<std::string, std::vector<Keyframe>> tracks_;
  std::unique_ptr<ClipLogic> logic_;
};

using ClipPtr = std::shared_ptr<Clip>;

// Every clip below (and including) `root`, parents before children.
void forEachClip(const DisplayPtr& root, const std::function<void(Clip&)>& fn);

}  // namespace frk
