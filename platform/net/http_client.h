#pragma once
// HTTP and HTTPS requests on libcurl's multi interface, driven by the event loop on the UI thread: no
// threads of ours, and every callback runs from the loop's pump. Redirects are followed (bounded), TLS
// peers and host names are always verified, and only http and https are spoken, also after a redirect.
//
// Each request returns an HttpTransfer; destroying it or calling cancel() ends the request, and no
// callback of a cancelled request, or of any request of a destroyed client, ever runs. A failure is
// reported once through `done`, with its outcome and reason, and a line in the debug log.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "platform/loop/event_loop.h"
#include "platform/net/http_result.h"

namespace frk::net {

class HttpClient;
namespace detail {
enum class RequestKind { Get, Head, Stream };
}

// The caller's hold on one request.
class [[nodiscard]] HttpTransfer {
 public:
  HttpTransfer() = default;
  HttpTransfer(HttpTransfer&& other) noexcept;
  HttpTransfer& operator=(HttpTransfer&& other) noexcept;
  ~HttpTransfer() { cancel(); }

  // Ends the request at once; its callbacks never run. Idempotent.
  void cancel();
  // Until `done` has run or the request was cancelled.
  bool active() const;

 private:
  friend class HttpClient;
  struct Core;
  HttpTransfer(std::weak_ptr<Core> core, std::uint64_t id) : core_(std::move(core)), id_(id) {}
  std::weak_ptr<Core> core_;
  std::uint64_t id_ = 0;
};

class HttpClient final : public ExternalWork {
 public:
  using Done = std::function<void(HttpResult)>;
  struct StreamCallbacks {
    // Bytes received so far and the announced total (0 when unknown); after each pump that brought
    // bytes, and always once with every byte before a successful `done`.
    std::function<void(std::uint64_t loaded, std::uint64_t total)> progress;
    // When set, the body is handed over piece by piece as it arrives (before the progress that counts
    // it) and the result holds none. The pieces of a request that then fails are the caller's to drop.
    std::function<void(std::span<const std::uint8_t> piece)> piece;
  };

  // Registers with the loop, which pumps the client from then on.
  explicit HttpClient(EventLoop& loop, HttpLimits defaults = {});
  ~HttpClient() override;
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;

  // The whole body arrives in the result.
  HttpTransfer get(const std::string& url, Done done, std::optional<HttpLimits> limits = std::nullopt);
  // Status only.
  HttpTransfer head(const std::string& url, Done done, std::optional<HttpLimits> limits = std::nullopt);
  // A GET that reports progress; the body is held for the result unless `callbacks.piece` takes it.
  HttpTransfer stream(const std::string& url, StreamCallbacks callbacks, Done done,
                      std::optional<HttpLimits> limits = std::nullopt);

  std::size_t inFlight() const;
  EventLoop& loop() const { return loop_; }
  const HttpLimits& defaults() const { return defaults_; }

  void pump(double waitMs) override;
  bool busy() const override { return inFlight() > 0; }

 private:
  HttpTransfer start(detail::RequestKind kind, const std::string& url, StreamCallbacks callbacks, Done done,
                     const HttpLimits& limits);

  EventLoop& loop_;
  HttpLimits defaults_;
  std::shared_ptr<HttpTransfer::Core> core_;
};

}  // namespace frk::net
