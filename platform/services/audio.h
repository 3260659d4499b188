#pragma once
// The app's sound output. The app plays no sound of its own, so on the desktop this only keeps count of
// the requests to silence everything (a full-screen advert asks when it opens) and logs each.

namespace frk {

class Trace;

class Audio {
 public:
  // Each stop is a line in `trace`, which must outlive the audio.
  explicit Audio(Trace& trace) : trace_(trace) {}

  // Stops every sound that the app is playing.
  void stopAll();
  int stopAllCount() const { return stops_; }

 private:
  Trace& trace_;
  int stops_ = 0;
};

}  // namespace frk
