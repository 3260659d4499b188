#pragma once
// The download of a theme pack, from the alert of a locked thumbnail to its unlocked thumbnails: YES
// starts a network monitor; while the network is there the download counter names the archive's URL
// (or the pack's fallback does), the archive is streamed with the progress shown, its digest checked,
// stored, and unpacked into the pack folder; then the pack's thumbnails open their themes.
//
// One download at a time, with one monitor and at most one request or stream in flight: a report of an
// available network starts the counter only when nothing is under way. A lost network shows the
// no-network line; it ends a counter request under way (the download starts afresh when the network is
// back), but not a stream, which goes on while its bytes arrive and is installed if it completes. A
// stream that breaks off, or crawls (streamLimits), has the network asked at once: gone, it is a lost
// network; there, the attempt fails. The archive is written to its temporary file as it arrives, never
// held whole, and no bigger than the installer's pack cap (limits.packBytes).
// A failure is final for that attempt: nothing of it stays on disk, the failure line shows, and the
// player may ask again.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "packs/archive_fetch.h"
#include "packs/download_settings.h"
#include "packs/pack_installer.h"
#include "packs/pack_table.h"
#include "platform/loop/event_loop.h"

namespace frk {
class AppStorage;
class Trace;
namespace net {
class NetworkMonitor;
}  // namespace net
}  // namespace frk

namespace frk::packs {

class CounterRequest;
class DownloadScreen;

class PackDownload {
 public:
  struct Needs {
    DownloadScreen& screen;
    net::HttpClient& http;
    AppStorage& storage;
    EventLoop& loop;  // the unpacking works on its frames
    DownloadSettings settings;
    const std::vector<std::string>& themeIds;      // the catalogue's, by index
    std::function<void(const PackRow&)> unlocked;  // the pack is installed: its thumbnails open themes
    PackInstaller::Limits limits = {};             // its packBytes also caps the archive's transfer
    net::HttpLimits streamLimits = packStreamLimits();
  };
  explicit PackDownload(Needs needs);
  ~PackDownload();
  PackDownload(const PackDownload&) = delete;
  PackDownload& operator=(const PackDownload&) = delete;

  // A tap on the locked thumbnail of a catalogue index: the alert, unless a download runs.
  void showAlertBox(int index);
  void yesBtnClicked();
  void noBtnClicked();

  // From YES until the pack is installed or the attempt has failed.
  bool isDownloading() const { return isDownloading_; }
  // The index whose alert was opened last; -1 before any.
  int downloadIndex() const { return downloadIndex_; }
  // The last download's archive was unpacked whole.
  bool done() const { return done_; }
  // The URL the archive of the running download is streamed from; empty before the counter answered.
  const std::string& serverURL() const { return serverURL_; }

 private:
  // Rechecking: the stream broke off, and the network is asked whether it is still there.
  enum class Phase { Idle, Waiting, Counting, Streaming, Rechecking, Installing };

  const PackRow& pack() const;
  void checkInternetConnection();
  void streamFailed(net::HttpOutcome outcome, const std::string& reason);
  void onConnection(bool available);
  void download_files();
  void handleDownloadingPath(const std::string& url);
  void onProgress(std::uint64_t loaded, std::uint64_t total);
  void loaded(const std::string& digest);
  bool writeZipFile();
  void setupZip();
  void onEnterUnzipFrame();
  void onComplete();
  void deleteFiles();
  // Ends the attempt: nothing of it stays, the player sees the failure line and may ask again.
  void fail(const std::string& why);
  void endNetwork();
  void detachUnzipFrame();

  Needs n_;
  Trace& trace_;  // the loop's
  bool isDownloading_ = false;
  bool done_ = false;
  // The last report of the network said it is gone: the no-network line is up and the bar hidden.
  bool noNetworkShown_ = false;
  int downloadIndex_ = -1;
  Phase phase_ = Phase::Idle;
  std::string serverURL_;
  std::string brokenOff_;  // why the stream broke off, while Rechecking
  std::unique_ptr<net::NetworkMonitor> monitor_;
  std::unique_ptr<CounterRequest> counter_;
  std::unique_ptr<ArchiveFetch> urlStream_;
  std::unique_ptr<PackInstaller> installer_;
  EventLoop::HookId unzipFrame_ = 0;
  bool unzipStarted_ = false;  // the frame step has skipped the frame that stored the archive
};

}  // namespace frk::packs
