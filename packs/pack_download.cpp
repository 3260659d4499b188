#include "packs/pack_download.h"

#include <algorithm>
#include <cctype>

#include "packs/archive_fetch.h"
#include "packs/counter_request.h"
#include "packs/download_percent.h"
#include "packs/download_screen.h"
#include "platform/loop/trace.h"
#include "platform/net/http_url.h"
#include "platform/net/network_monitor.h"
#include "platform/services/app_storage.h"

namespace frk::packs {

namespace {
std::string lowercase(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  return s;
}
std::size_t positionOf(const PackRow& pack) { return std::size_t(&pack - kPacks.data()); }
}  // namespace

PackDownload::PackDownload(Needs needs) : n_(std::move(needs)), trace_(n_.loop.trace()) {
  for (const PackRow& p : kPacks)
    if (!isSha256Hex(n_.settings.digest[positionOf(p)]))
      trace_("packs: the digest set for the " + std::string(p.pack) +
             " pack is not a SHA-256 in hex; no archive of it can be installed");
}

PackDownload::~PackDownload() {
  detachUnzipFrame();
  endNetwork();
}

const PackRow& PackDownload::pack() const {
  const PackRow* p = packOf(downloadIndex_);
  return p ? *p : kPacks.back();
}

void PackDownload::showAlertBox(int index) {
  if (isDownloading_ || !packOf(index)) return;
  downloadIndex_ = index;
  n_.screen.openAlert([this] { yesBtnClicked(); }, [this] { noBtnClicked(); });
}

void PackDownload::yesBtnClicked() {
  if (isDownloading_ || !packOf(downloadIndex_)) return;
  isDownloading_ = true;
  done_ = false;
  noNetworkShown_ = false;
  trace_("packs: the " + std::string(pack().pack) + " pack is asked for (theme " + std::to_string(downloadIndex_) +
         ")");
  n_.screen.showStatus(DownloadScreen::Status::Checking);
  // From an empty bar, whatever an earlier download left on it.
  n_.screen.showPercent(0);
  n_.screen.showBar();
  checkInternetConnection();
  n_.screen.closeAlert();
}

void PackDownload::noBtnClicked() { n_.screen.closeAlert(); }

void PackDownload::checkInternetConnection() {
  phase_ = Phase::Waiting;
  monitor_ = std::make_unique<net::NetworkMonitor>(n_.http, n_.settings.probeUrl, n_.settings.pollIntervalMs,
                                                   [this](bool available) { onConnection(available); });
  monitor_->start();
}

void PackDownload::onConnection(bool available) {
  if (!isDownloading_) return;
  if (phase_ == Phase::Rechecking) {
    if (available) return fail("the archive did not arrive (" + brokenOff_ + ")");
    phase_ = Phase::Waiting;
  }
  noNetworkShown_ = !available;
  if (available) {
    n_.screen.showBar();
    n_.screen.hideStatus();
    // A request or stream under way goes on; only a download with none starts one.
    if (phase_ == Phase::Waiting) download_files();
    return;
  }
  if (phase_ == Phase::Counting) {
    trace_("packs: the network is gone; the download starts again when it is back");
    counter_.reset();
    phase_ = Phase::Waiting;
  }
  // A stream under way goes on: the probe may fail while the archive still arrives, and only the
  // stream's own end says whether it did.
  if (phase_ == Phase::Streaming) trace_("packs: the probe says the network is gone; the stream goes on");
  n_.screen.hideBar();
  n_.screen.showStatus(DownloadScreen::Status::NoNetwork);
}

void PackDownload::download_files() {
  phase_ = Phase::Counting;
  serverURL_.clear();
  auto answered = [this](std::optional<std::string> url) {
    if (!url) trace_("packs: no URL from the download counter; the fallback is used");
    handleDownloadingPath(url ? *url : n_.settings.fallbackUrl[positionOf(pack())]);
  };
  counter_ = std::make_unique<CounterRequest>(n_.http, n_.settings.counterEndpoint, std::string(pack().serverFile),
                                              std::move(answered));
}

void PackDownload::handleDownloadingPath(const std::string& url) {
  counter_.reset();
  phase_ = Phase::Streaming;
  serverURL_ = url;
  trace_("packs: streaming " + net::shownUrl(url));
  // An archive holds at most the pack's movies: one cap serves the transfer and the installer.
  net::HttpLimits limits = n_.streamLimits;
  limits.maxBodyBytes = n_.limits.packBytes;
  urlStream_ = std::make_unique<ArchiveFetch>(
      n_.http, n_.storage, storedZipPartPath(pack()), url, limits,
      [this](std::uint64_t loaded, std::uint64_t total) { onProgress(loaded, total); },
      [this](const ArchiveFetch::Result& r) {
        if (r.writeFailed()) return fail("the archive could not be stored (" + r.reason + ")");
        if (!r.ok) return streamFailed(r.outcome, r.reason);
        loaded(r.digest);
      });
}

void PackDownload::streamFailed(net::HttpOutcome outcome, const std::string& reason) {
  urlStream_.reset();
  const bool brokeOff = outcome == net::HttpOutcome::Transport || outcome == net::HttpOutcome::Timeout ||
                        outcome == net::HttpOutcome::ShortBody;
  if (!brokeOff) return fail("the archive did not arrive (" + reason + ")");
  // A fresh monitor asks at once; its first report decides.
  trace_("packs: the stream broke off (" + reason + "); is the network still there?");
  brokenOff_ = reason;
  checkInternetConnection();
  phase_ = Phase::Rechecking;
}

void PackDownload::onProgress(std::uint64_t loaded, std::uint64_t total) {
  // While the probe says the network is gone, the line stays and the bar only counts on, hidden, until
  // the probe answers again or the stream ends.
  if (!noNetworkShown_) {
    n_.screen.hideStatus();
    n_.screen.showBar();
  }
  n_.screen.showPercent(downloadPercent(loaded, total));
}

void PackDownload::loaded(const std::string& digest) {
  urlStream_.reset();
  // The archive is all here, whatever the probe said on the way: the line and the bar follow the install.
  if (noNetworkShown_) {
    noNetworkShown_ = false;
    n_.screen.hideStatus();
    n_.screen.showBar();
  }
  const std::string& expected = n_.settings.digest[positionOf(pack())];
  if (digest != lowercase(expected))
    return fail("the archive's SHA-256 is " + digest + ", not the one set for the pack");
  if (!writeZipFile()) return fail("the archive could not be stored");
  setupZip();
}

bool PackDownload::writeZipFile() {
  // The archive was written under a temporary name as it arrived, and takes the stored name whole, so a
  // stored archive is never a partial one. Nothing waits for the disk: it is kept only until the
  // installation ends.
  const std::string zip = storedZipPath(pack()), part = storedZipPartPath(pack());
  if (n_.storage.rename(part, zip)) return true;
  n_.storage.remove(part);
  return false;
}

void PackDownload::setupZip() {
  // The archive is all here; the network has no more part in this download.
  endNetwork();
  phase_ = Phase::Installing;
  const PackRow& p = pack();
  std::vector<std::string> ids;
  for (int i = p.firstIndex; i <= p.lastIndex && std::size_t(i) < n_.themeIds.size(); ++i)
    ids.push_back(n_.themeIds[std::size_t(i)]);
  installer_ = std::make_unique<PackInstaller>(n_.storage, p, std::move(ids), n_.limits, &n_.loop);
  const auto stored = n_.storage.resolve(storedZipPath(p));
  if (!stored) return fail("the stored archive cannot be reached");
  if (!installer_->openFile(*stored)) return fail(installer_->failure());
  unzipStarted_ = false;
  unzipFrame_ = n_.loop.addFrameHook([this] { onEnterUnzipFrame(); });
}

void PackDownload::onEnterUnzipFrame() {
  // The frame that verified and stored the archive has done its share; the unpacking starts at the next.
  if (!unzipStarted_) {
    unzipStarted_ = true;
    return;
  }
  switch (installer_->step()) {
    case PackInstaller::State::Done: return onComplete();
    case PackInstaller::State::Failed: return fail(installer_->failure());
    default: return;
  }
}

void PackDownload::onComplete() {
  detachUnzipFrame();
  installer_.reset();
  done_ = true;
  phase_ = Phase::Idle;
  n_.screen.hideBar();
  if (n_.unlocked) n_.unlocked(pack());
  isDownloading_ = false;
  deleteFiles();
  trace_("packs: the " + std::string(pack().pack) + " pack is installed");
}

void PackDownload::deleteFiles() {
  // The first stored archive there is, in pack order: normally the one just installed.
  for (const PackRow& p : kPacks) {
    const std::string zip = storedZipPath(p);
    if (n_.storage.exists(zip)) {
      n_.storage.remove(zip);
      return;
    }
  }
  trace_("packs: no stored archive to delete");
}

void PackDownload::fail(const std::string& why) {
  const PackRow& p = pack();
  trace_("packs: the download of the " + std::string(p.pack) + " pack failed: " + why);
  detachUnzipFrame();
  installer_.reset();
  endNetwork();
  n_.storage.remove(storedZipPath(p));
  n_.storage.remove(storedZipPartPath(p));
  phase_ = Phase::Idle;
  n_.screen.hideBar();
  n_.screen.showStatus(DownloadScreen::Status::Failed);
  isDownloading_ = false;
}

void PackDownload::endNetwork() {
  if (monitor_) monitor_->stop();
  monitor_.reset();
  counter_.reset();
  urlStream_.reset();
}

void PackDownload::detachUnzipFrame() {
  if (unzipFrame_) n_.loop.removeFrameHook(unzipFrame_);
  unzipFrame_ = 0;
}

}  // namespace frk::packs
