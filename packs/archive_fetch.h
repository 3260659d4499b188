#pragma once
// The streamed download of one pack archive. Its bytes are held whole, as they are the ones that are
// verified, stored and unpacked; their SHA-256 is taken as they arrive. Destroying the fetch ends it: no
// callback follows.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/net/http_client.h"
#include "platform/services/sha256.h"

namespace frk::packs {

class ArchiveFetch {
 public:
  struct Result {
    bool ok = false;
    net::HttpOutcome outcome = net::HttpOutcome::Ok;
    std::vector<std::uint8_t> bytes;  // the whole archive when ok
    std::string digest;               // its SHA-256 in lowercase hex when ok
    std::string reason;               // what went wrong otherwise
  };
  using Progress = std::function<void(std::uint64_t loaded, std::uint64_t total)>;
  using Done = std::function<void(Result)>;

  ArchiveFetch(net::HttpClient& client, const std::string& url, Progress progress, Done done);

 private:
  void finished(const net::HttpResult& r);

  Progress progress_;
  Done done_;
  std::vector<std::uint8_t> bytes_;
  Sha256 sha_;
  net::HttpTransfer stream_;
};

}  // namespace frk::packs
