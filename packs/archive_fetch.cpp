#include "packs/archive_fetch.h"

namespace frk::packs {

ArchiveFetch::ArchiveFetch(net::HttpClient& client, const std::string& url, Progress progress, Done done)
    : progress_(std::move(progress)), done_(std::move(done)) {
  net::HttpClient::StreamCallbacks callbacks;
  callbacks.piece = [this](std::span<const std::uint8_t> piece) {
    sha_.update(piece);
    bytes_.insert(bytes_.end(), piece.begin(), piece.end());
  };
  callbacks.progress = [this](std::uint64_t loaded, std::uint64_t total) {
    if (auto fn = progress_) fn(loaded, total);
  };
  stream_ = client.stream(url, std::move(callbacks), [this](net::HttpResult r) { finished(r); });
}

void ArchiveFetch::finished(const net::HttpResult& r) {
  Result out;
  out.outcome = r.outcome;
  if (r.ok()) {
    out.ok = true;
    out.digest = sha_.finishHex();
    out.bytes = std::move(bytes_);
  } else {
    out.reason = std::string(net::outcomeName(r.outcome)) + ": " + r.reason;
  }
  bytes_ = {};
  // Last: the caller may destroy this fetch from its handler.
  if (auto fn = done_) fn(std::move(out));
}

}  // namespace frk::packs
