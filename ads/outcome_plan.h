#pragma once
// Which loads the stand-in network fills: each unit's scripted outcomes first, in order, then the fill
// rate, drawn from a seeded generator so that a run repeats exactly.

#include <map>
#include <random>
#include <string>
#include <vector>

#include "ads/standin_config.h"

namespace frk::ads {

class OutcomePlan {
 public:
  OutcomePlan(std::map<std::string, std::vector<Outcome>> scripts, double fillRate, unsigned seed)
      : scripts_(std::move(scripts)), fillRate_(fillRate), random_(seed) {}

  // The outcome of the unit's next load.
  Outcome next(const std::string& unit) {
    auto& used = used_[unit];
    if (auto it = scripts_.find(unit); it != scripts_.end() && used < it->second.size()) return it->second[used++];
    if (fillRate_ >= 1) return Outcome{};
    const bool fill = std::uniform_real_distribution<double>(0.0, 1.0)(random_) < fillRate_;
    return fill ? Outcome{} : Outcome{false, StandInConfig::kNoFill};
  }

 private:
  std::map<std::string, std::vector<Outcome>> scripts_;
  std::map<std::string, std::size_t> used_;
  double fillRate_;
  std::mt19937 random_;
};

}  // namespace frk::ads
