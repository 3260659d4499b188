#pragma once
// What the advertising wrapper is given of the platform: the advertising service, the sound output that a
// full-screen advert silences, and the ads log.

namespace frk {
class Audio;
}

namespace frk::ads {

class AdNetwork;
class AdsLog;

struct AdPlatform {
  AdNetwork& network;
  Audio& audio;
  const AdsLog& log;
};

}  // namespace frk::ads
