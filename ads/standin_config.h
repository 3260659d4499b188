#pragma once
// How the desktop's stand-in ad network behaves, read from the settings: whether the service is there,
// how long a load takes, which loads fill (a script of outcomes per unit, then a seeded fill rate), how
// long a full-screen advert stays up headless, and, for tests, a step of initialisation that throws.

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace frk {
class Settings;
}

namespace frk::ads {

namespace setting_keys {
inline constexpr const char* kSupported = "ads.supported";
inline constexpr const char* kNetworkSupported = "ads.networkSupported";
inline constexpr const char* kLoadMs = "ads.loadMs";
inline constexpr const char* kFillRate = "ads.fillRate";
inline constexpr const char* kSeed = "ads.seed";
inline constexpr const char* kOutcomes = "ads.outcomes";
inline constexpr const char* kHeadlessCloseMs = "ads.headlessCloseMs";
inline constexpr const char* kThrowAt = "ads.throwAt";
}  // namespace setting_keys

// The network's answer to one load.
struct Outcome {
  bool fill = true;
  int errorCode = 0;
  friend bool operator==(const Outcome&, const Outcome&) = default;
};

struct StandInConfig {
  // The code of a load that the fill rate leaves unfilled.
  static constexpr int kNoFill = 3;
  // How long a rewarded video must stay up before it grants its reward.
  static constexpr double kRewardAfterMs = 2000;

  bool supported = true;
  bool networkSupported = true;
  double loadMs = 1000;
  double fillRate = 1;
  unsigned seed = 1;
  // Per unit name, the outcomes of its first loads, in order.
  std::map<std::string, std::vector<Outcome>> outcomes;
  // Absent: a full-screen advert stays until the user closes it.
  std::optional<double> autoCloseMs;
  // A step of initialisation that throws the first time it is reached ("" for none).
  std::string throwAt;
};

// Out-of-range values are logged and replaced by their defaults; the auto-close applies headless only.
StandInConfig readStandInConfig(const Settings& settings, bool headless);

// The steps that the throw setting can name.
bool isThrowStep(const std::string& step);

}  // namespace frk::ads
