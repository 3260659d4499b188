#pragma once
// The advertising network as this desktop build sees it: there is none to reach, so the service records
// every call into log/ads.jsonl and reports no advert loaded. Whether it counts as supported is a setting.

#include <functional>
#include <string>

#include <nlohmann/json.hpp>

namespace frk::ads {

class AdService {
 public:
  using Record = std::function<void(const nlohmann::json&)>;
  AdService(bool supported, Record record) : supported_(supported), record_(std::move(record)) {}

  // The advertising service is there, and the ad network is reachable through it.
  bool supported() const { return supported_; }
  bool networkSupported() const { return supported_; }
  void record(nlohmann::json line) const {
    if (record_) record_(line);
  }

 private:
  bool supported_;
  Record record_;
};

}  // namespace frk::ads
