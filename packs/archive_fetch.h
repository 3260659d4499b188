#pragma once
// The streamed download of one pack archive into a fresh file of the app's storage: each piece is
// written as it arrives (a piece is what one pump of the client brought, so the frame never waits on a
// whole archive) and its SHA-256 taken on the way, so the archive is never held in memory. When the
// fetch ends well the file is whole and closed and the caller's; when it fails, or is destroyed before
// the end, the file is removed. Destroying the fetch ends it: no callback follows.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/net/http_client.h"
#include "platform/services/sha256.h"

namespace frk {
class AppStorage;
class FileSink;
}  // namespace frk

namespace frk::packs {

// A pack weighs a few MB: a stream that moves less than 1 KiB a second for half a minute, or is not over
// after half an hour, is given up, as one that broke off. Its size cap is the pack's (PackDownload).
constexpr net::HttpLimits packStreamLimits() {
  net::HttpLimits l;
  l.totalTimeoutMs = 30L * 60 * 1000;
  l.lowSpeedBytes = 1024;
  l.lowSpeedSeconds = 30;
  return l;
}

class ArchiveFetch {
 public:
  struct Result {
    bool ok = false;
    // How the stream ended; Ok with `ok` false when the file could not be written.
    net::HttpOutcome outcome = net::HttpOutcome::Ok;
    std::string digest;  // the file's SHA-256 in lowercase hex when ok
    std::string reason;  // what went wrong otherwise

    bool writeFailed() const { return !ok && outcome == net::HttpOutcome::Ok; }
  };
  using Progress = std::function<void(std::uint64_t loaded, std::uint64_t total)>;
  using Done = std::function<void(Result)>;

  // `file` is relative to the storage; what stands there from before is removed first.
  ArchiveFetch(net::HttpClient& client, AppStorage& storage, std::string file, const std::string& url,
               const net::HttpLimits& limits, Progress progress, Done done);
  ~ArchiveFetch();
  ArchiveFetch(const ArchiveFetch&) = delete;
  ArchiveFetch& operator=(const ArchiveFetch&) = delete;

 private:
  bool opened();
  void piece(std::span<const std::uint8_t> bytes);
  void finished(const net::HttpResult& r);
  void report(Result out);

  AppStorage& storage_;
  std::string file_;
  Progress progress_;
  Done done_;
  std::unique_ptr<FileSink> sink_;
  Sha256 sha_;
  net::HttpTransfer stream_;
};

}  // namespace frk::packs
