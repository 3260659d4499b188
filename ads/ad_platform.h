#pragma once
// What the advertising wrapper is given of the platform: the advertising service, the sound output that a
// full-screen advert silences, the ads log and the debug log.

namespace frk {
class Audio;
class Trace;
}  // namespace frk

namespace frk::ads {

class AdNetwork;
class AdsLog;

struct AdPlatform {
  AdNetwork& network;
  Audio& audio;
  const AdsLog& log;
  Trace& trace;
};

}  // namespace frk::ads
