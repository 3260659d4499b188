#include "packs/archive_fetch.h"

#include "platform/services/app_storage.h"
#include "platform/services/file_sink.h"

namespace frk::packs {

namespace {
ArchiveFetch::Result failure(net::HttpOutcome outcome, std::string reason) {
  ArchiveFetch::Result r;
  r.outcome = outcome;
  r.reason = std::move(reason);
  return r;
}
ArchiveFetch::Result writeFailure(const std::string& file, const std::string& error) {
  return failure(net::HttpOutcome::Ok, file + ": " + error);
}
constexpr const char* kNotMade = "cannot create it";
}  // namespace

ArchiveFetch::ArchiveFetch(net::HttpClient& client, AppStorage& storage, std::string file, const std::string& url,
                           const net::HttpLimits& limits, Progress progress, Done done)
    : storage_(storage), file_(std::move(file)), progress_(std::move(progress)), done_(std::move(done)) {
  // An earlier attempt's file is never continued.
  storage_.remove(file_);
  net::HttpClient::StreamCallbacks callbacks;
  callbacks.piece = [this](std::span<const std::uint8_t> bytes) { piece(bytes); };
  callbacks.progress = [this](std::uint64_t loaded, std::uint64_t total) {
    if (auto fn = progress_) fn(loaded, total);
  };
  stream_ = client.stream(
      url, std::move(callbacks), [this](const net::HttpResult& r) { finished(r); }, limits);
}

ArchiveFetch::~ArchiveFetch() = default;  // the sink, unfinished, removes its file

bool ArchiveFetch::opened() {
  // Made with the first piece (or at the end, for an empty body), so that a failure to make it is
  // reported from the stream's callbacks, as any failed write is.
  if (!sink_) sink_ = storage_.createFile(file_);
  return sink_ != nullptr;
}

void ArchiveFetch::piece(std::span<const std::uint8_t> bytes) {
  std::string error = kNotMade;
  if (!opened() || !sink_->append(bytes, &error)) {
    stream_.cancel();
    return report(writeFailure(file_, error));
  }
  sha_.update(bytes);
}

void ArchiveFetch::finished(const net::HttpResult& r) {
  if (!r.ok()) return report(failure(r.outcome, std::string(net::outcomeName(r.outcome)) + ": " + r.reason));
  std::string error = kNotMade;
  if (!opened() || !sink_->finish(&error)) return report(writeFailure(file_, error));
  sink_.reset();  // finished: the file stays, and is the caller's
  Result out;
  out.ok = true;
  out.digest = sha_.finishHex();
  report(std::move(out));
}

void ArchiveFetch::report(Result out) {
  // A failed attempt leaves no file; the caller may destroy this fetch from its handler, so this is last.
  if (!out.ok) sink_.reset();
  if (auto fn = done_) fn(std::move(out));
}

}  // namespace frk::packs
