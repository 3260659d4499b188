#pragma once
// log/ads.jsonl: every call of the wrapper, every load, show and hide sent to the ad network, every event
// it answers with and every stage event, in order, one JSON object a line with the unit and the time on
// the loop's clock ("t", in milliseconds).

#include <functional>
#include <nlohmann/json.hpp>
#include <string_view>

namespace frk::ads {

class AdsLog {
 public:
  using Sink = std::function<void(const nlohmann::json&)>;
  using Clock = std::function<double()>;

  AdsLog(Sink sink, Clock clock) : sink_(std::move(sink)), clock_(std::move(clock)) {}

  // `fields` is an object; "unit" and "t" are added to it.
  void write(std::string_view unit, nlohmann::json fields) const {
    if (!sink_) return;
    fields["unit"] = unit;
    fields["t"] = clock_ ? clock_() : 0.0;
    sink_(fields);
  }

 private:
  Sink sink_;
  Clock clock_;
};

}  // namespace frk::ads
