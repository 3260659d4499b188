/*
 * Plays a timeline whose frames count from 1. Jumps, single steps and the regular advance all end
 * in enter(), which sets the frame, poses the children from their keyframes and then runs the
 * frame's script. Scenes are named stretches of that one timeline. Whatever changes the playing
 * flag or the frame total must call updateTicking() afterwards.
 */
#include "platform/display/clip.h"

#include <algorithm>

namespace frk {

Clip::~Clip() {
  // The logic may still reach into the tree while it unhooks itself.
  logic_.reset();
}

void Clip::setTotalFrames(int n) {
  total_ = std::max(1, n);
  // Shortening pulls the position back, from 10 to 4 when 4 frames remain, without running that
  // frame's keyframes or script.
  current_ = std::min(current_, total_);
  updateTicking();
}

void Clip::setPlaying(bool playing) {
  playing_ = playing;
  updateTicking();
}

void Clip::updateTicking() {
  const bool ticking = playing_ && total_ > 1;
  // Only a real change is reported, so each +1 is matched by at most one -1. A clip of one frame
  // does not tick even while playing.
  if (ticking == ticking_) return;
  ticking_ = ticking;
  countTicking(ticking ? 1 : -1);
}

std::optional<int> Clip::timelineFrame(int frame, const std::string& scene) const {
  if (scene.empty()) return frame;
  auto it = std::find_if(scenes_.begin(), scenes_.end(), [&](const Scene& s) { return s.name == scene; });
  if (it == scenes_.end() || frame < 1 || frame > it->numFrames) return std::nullopt;
  // In a scene that starts at frame 11, its frame 3 is timeline frame 13.
  return frame + it->firstFrame - 1;
}

bool Clip::gotoAndStop(int frame, const std::string& scene) {
  auto f = timelineFrame(frame, scene);
  return f && goTo(*f, false);
}

bool Clip::gotoAndPlay(int frame, const std::string& scene) {
  auto f = timelineFrame(frame, scene);
  return f && goTo(*f, true);
}

bool Clip::gotoAndStop(const std::string& label) {
  auto f = labelFrame(label);
  return f && goTo(*f, false);
}

bool Clip::gotoAndPlay(const std::string& label) {
  auto f = labelFrame(label);
  return f && goTo(*f, true);
}

// A frame out of range changes nothing, not even the playing state. Jumping to the current frame
// sets only that state and does not run its script again.
bool Clip::goTo(int frame, bool play) {
  if (frame < 1 || frame > total_) return false;
  // Set before entering, so that a script on the new frame can stop the clip and have the last
  // word.
  setPlaying(play);
  if (frame != current_) enter(frame);
  return true;
}

void Clip::nextFrame() {
  setPlaying(false);
  if (current_ < total_) enter(current_ + 1);
}

void Clip::advance() {
  if (!playing_ || total_ <= 1) return;
  enter(current_ == total_ ? 1 : current_ + 1);
}

// Goes straight to enter(), because goTo() would skip frame 1 when the clip already stands there.
void Clip::enterFirstFrame() { enter(1); }

void Clip::enter(int frame) {
  current_ = frame;
  // The frame number itself draws nothing; what a keyframe changes reports itself.
  applyKeyframes();
  auto it = scripts_.find(frame);
  if (it != scripts_.end()) {
    auto fn = it->second;  // the script may replace the scripts
    // Comes last, since the script may itself jump to another frame.
    fn();
  }
}

void Clip::addFrameScript(int frame, std::function<void()> fn) {
  if (frame < 1) return;
  if (fn) scripts_[frame] = std::move(fn);
  else scripts_.erase(frame);
}

std::optional<int> Clip::labelFrame(const std::string& name) const {
  auto it = labels_.find(name);
  if (it == labels_.end()) return std::nullopt;
  return it->second;
}

// The nearest label at or before the current frame: with labels at 1 and 10, frame 7 gives the one
// at 1. Empty when none has been reached.
std::string Clip::currentLabel() const {
  std::string best;
  int bestFrame = 0;
  for (const auto& [name, f] : labels_)
    if (f <= current_ && f > bestFrame) best = name, bestFrame = f;
  return best;
}

void Clip::addScene(const std::string& name, int numFrames) {
  // Scenes lie end to end: after one of 10 frames starting at 1, the next starts at 11.
  const int first = scenes_.empty() ? 1 : scenes_.back().firstFrame + scenes_.back().numFrames;
  scenes_.push_back({name, first, std::max(1, numFrames)});
  total_ = std::max(total_, first + std::max(1, numFrames) - 1);
  updateTicking();
}

std::string Clip::currentScene() const {
  for (const auto& s : scenes_)
    if (current_ >= s.firstFrame && current_ < s.firstFrame + s.numFrames) return s.name;
  return {};
}

void Clip::setKeyframes(const std::string& childName, std::vector<Keyframe> frames) {
  // applyKeyframes() stops at the first later keyframe, which is right only in sorted order.
  std::sort(frames.begin(), frames.end(), [](const Keyframe& a, const Keyframe& b) { return a.frame < b.frame; });
  if (frames.empty()) tracks_.erase(childName);
  else tracks_[childName] = std::move(frames);
}

namespace {
std::optional<double> lerp(const std::optional<double>& a, const std::optional<double>& b, double t) {
  // Without a start value the property is left alone; without an end value the start value holds.
  if (!a) return std::nullopt;
  if (!b) return a;
  return *a + (*b - *a) * t;
}
}  // namespace

void Clip::applyKeyframes() {
  for (const auto& [name, frames] : tracks_) {
    auto child = childByName(name);
    if (!child) continue;
    // The last keyframe at or before the current frame holds until the next one.
    const Keyframe* k = nullptr;
    const Keyframe* next = nullptr;
    for (const auto& f : frames) {
      if (f.frame <= current_) k = &f;
      else {
        next = &f;
        break;
      }
    }
    // Before its first keyframe a child stays as it is.
    if (!k) continue;
    ChildState s = k->state;
    if (k->tween && next) {
      // Between keyframes at 1 and 5, frame 2 gives 0.25, so x going from 0 to 100 is 25. The
      // divisor is at least 1, as the next keyframe lies after the current frame. Visibility is
      // not blended.
      const double t = double(current_ - k->frame) / double(next->frame - k->frame);
      s.x = lerp(s.x, next->state.x, t);
      s.y = lerp(s.y, next->state.y, t);
      s.scaleX = lerp(s.scaleX, next->state.scaleX, t);
      s.scaleY = lerp(s.scaleY, next->state.scaleY, t);
      s.rotation = lerp(s.rotation, next->state.rotation, t);
      s.alpha = lerp(s.alpha, next->state.alpha, t);
    }
    if (s.x) child->setX(*s.x);
    if (s.y) child->setY(*s.y);
    if (s.scaleX) child->setScaleX(*s.scaleX);
    if (s.scaleY) child->setScaleY(*s.scaleY);
    if (s.rotation) child->setRotation(*s.rotation);
    if (s.alpha) child->setAlpha(*s.alpha);
    if (s.visible) child->setVisible(*s.visible);
  }
}

// Visits a clip before its children, so children that fn adds to it are visited too.
void forEachClip(const DisplayPtr& root, const std::function<void(Clip&)>& fn) {
  if (!root) return;
  if (root->type() == NodeType::Clip) fn(static_cast<Clip&>(*root));
  if (auto* c = dynamic_cast<Container*>(root.get())) {
    const auto kids = c->children();  // fn may change the list
    for (const auto& k : kids) forEachClip(k, fn);
  }
}

}  // namespace frk
