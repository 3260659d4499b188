#include "ads/standin_config.h"

#include <cmath>
#include <set>
#include <sstream>

#include "ads/unit_names.h"
#include "platform/loop/trace.h"
#include "platform/services/settings.h"

namespace frk::ads {

namespace k = setting_keys;

namespace {

// A value the stand-in cannot take, on the settings' own log.
void warn(const Settings& s, const std::string& what) { s.trace()("settings: " + what); }

double nonNegative(const Settings& s, const char* key, double fallback) {
  const double v = s.getNumber(key);
  // NaN and infinity are refused along with negatives; zero passes and is kept.
  if (std::isfinite(v) && v >= 0) return v;
  warn(s, std::string("\"") + key + "\" must be a number of milliseconds from 0 up; it is taken as " +
              std::to_string(static_cast<long long>(fallback)));
  return fallback;
}

const std::set<std::string>& unitNames() {
  static const std::set<std::string> names{units::kBanner, units::kInterstitial, units::kExitInterstitial,
                                           units::kImageInterstitial, units::kRewardedVideo};
  return names;
}

// "fill", or "error N" with N a whole number.
std::optional<Outcome> parseOutcome(const nlohmann::json& v) {
  if (!v.is_string()) return std::nullopt;
  const std::string text = v.get<std::string>();
  if (text == "fill") return Outcome{};
  std::istringstream in(text);
  std::string word, rest;
  long long code = 0;
  // The read of rest must fail, so nothing may follow the number: "error 3" gives code 3, while
  // "error 3x" and "error 3.5" leave text over and are refused. The upper bound keeps the cast to
  // int within range.
  if (in >> word && word == "error" && in >> code && !(in >> rest) && code >= 0 && code <= 1000000)
    return Outcome{false, static_cast<int>(code)};
  return std::nullopt;
}

std::map<std::string, std::vector<Outcome>> readOutcomes(const Settings& s, const nlohmann::json& doc) {
  std::map<std::string, std::vector<Outcome>> out;
  if (!doc.is_object()) return out;
  for (const auto& [unit, list] : doc.items()) {
    if (!unitNames().count(unit)) {
      warn(s, "\"" + std::string(k::kOutcomes) + "\" names no unit \"" + unit + "\"; its script is ignored");
      continue;
    }
    if (!list.is_array()) {
      warn(s, "the outcomes of \"" + unit + "\" are not a list; they are ignored");
      continue;
    }
    // A skipped entry leaves no gap: "fill", "bad", "error 2" gives two outcomes, so the unit's
    // second load fails with code 2, though the log counts places in the list as written.
    auto& outcomes = out[unit];
    for (std::size_t i = 0; i < list.size(); ++i) {
      if (auto o = parseOutcome(list[i])) outcomes.push_back(*o);
      else
        warn(s, "outcome " + std::to_string(i + 1) + " of \"" + unit +
                    "\" is neither \"fill\" nor \"error N\"; it is skipped");
    }
  }
  return out;
}

}  // namespace

// A unit's bare name stands for its creation, the name with ".load" for a load; showing and sizing
// are steps of the banner alone.
bool isThrowStep(const std::string& step) {
  if (step == "version" || step == "initialise" || step == "request" || step == "banner.show" || step == "banner.size")
    return true;
  for (const auto& unit : unitNames())
    if (step == unit || step == unit + ".load") return true;
  return false;
}

StandInConfig readStandInConfig(const Settings& s, bool headless) {
  StandInConfig c;
  c.supported = s.getBool(k::kSupported);
  c.networkSupported = s.getBool(k::kNetworkSupported);
  c.loadMs = nonNegative(s, k::kLoadMs, c.loadMs);
  const double rate = s.getNumber(k::kFillRate);
  if (std::isfinite(rate) && rate >= 0 && rate <= 1) {
    c.fillRate = rate;
  } else {
    warn(s, std::string("\"") + k::kFillRate + "\" must be from 0 to 1; it is taken as 1");
  }
  const double seed = s.getNumber(k::kSeed);
  // NaN fails the first comparison, and the range is checked before the cast because converting a
  // double outside unsigned's range is undefined.
  if (seed >= 0 && seed <= 4294967295.0 && seed == std::floor(seed)) {
    c.seed = static_cast<unsigned>(seed);
  } else {
    warn(s, std::string("\"") + k::kSeed + "\" must be a whole number from 0 to 4294967295; it is taken as 1");
  }
  c.outcomes = readOutcomes(s, s.get(k::kOutcomes));
  if (headless) c.autoCloseMs = nonNegative(s, k::kHeadlessCloseMs, 3000);
  c.throwAt = s.getString(k::kThrowAt);
  if (!c.throwAt.empty() && !isThrowStep(c.throwAt)) {
    warn(s, std::string("\"") + k::kThrowAt + "\" names no step \"" + c.throwAt + "\"; nothing will throw");
    c.throwAt.clear();
  }
  return c;
}

}  // namespace frk::ads
