/*
 * Runs HTTP requests on one libcurl multi handle, driven from pump. start puts a Transfer into the
 * shared Core; perform lets curl move data, which onWrite gathers; deliver then runs the
 * callbacks, and finish turns an ended transfer into its result. Keeping curl's work apart from
 * the callbacks means user code does not run inside curl. The client keeps the Core alive, while
 * HttpTransfer handles only look it up, so a handle may outlive its client.
 */
#include "platform/net/http_client.h"

#include <curl/curl.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <mutex>

#include "platform/loop/trace.h"
#include "platform/net/http_url.h"

namespace frk::net {

const char* outcomeName(HttpOutcome outcome) {
  switch (outcome) {
    case HttpOutcome::Ok: return "ok";
    case HttpOutcome::BadUrl: return "bad URL";
    case HttpOutcome::Transport: return "transport error";
    case HttpOutcome::Timeout: return "timeout";
    case HttpOutcome::HttpStatus: return "HTTP error";
    case HttpOutcome::ShortBody: return "short body";
    case HttpOutcome::TooLarge: return "too large";
  }
  return "?";
}

namespace {

using Kind = detail::RequestKind;

// curl keeps pointers to this object and its errbuf, so it lives on the heap and must stay put
// until its easy handle is cleaned up.
struct Transfer {
  std::uint64_t id = 0;
  Kind kind = Kind::Get;
  std::string shown;  // the URL as the log shows it
  CURL* easy = nullptr;
  char errbuf[CURL_ERROR_SIZE] = {};
  std::uint64_t maxBody = 0;
  // The body held for the result, or the bytes not yet handed to `piece`.
  std::vector<std::uint8_t> body;
  // A total of 0 means the length is not known. reported is the loaded count last passed to
  // progress.
  std::uint64_t loaded = 0, total = 0, reported = 0;
  bool tooLarge = false;
  bool finished = false;
  CURLcode code = CURLE_OK;
  // Set for a request refused before it was sent; reported at the next pump, like any other ending.
  std::optional<HttpResult> refused;
  HttpClient::StreamCallbacks callbacks;
  HttpClient::Done done;

  const char* method() const { return kind == Kind::Head ? "HEAD" : "GET"; }
};

std::size_t onWrite(char* data, std::size_t size, std::size_t count, void* user) {
  auto* t = static_cast<Transfer*>(user);
  const std::size_t n = size * count;
  if (t->total == 0) {
    curl_off_t length = -1;
    if (curl_easy_getinfo(t->easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length) == CURLE_OK && length > 0) {
      t->total = std::uint64_t(length);
      // A held body grows in place instead of being copied over and over while it arrives.
      if (!t->callbacks.piece) t->body.reserve(std::min(t->total, t->maxBody));
    }
  }
  // The whole piece is tested before any of it is kept. With maxBody 1000 and 900 loaded, a piece
  // of 100 fits and one of 101 is dropped. The limit counts bytes received, so it also binds
  // streams whose bytes were already handed on.
  if (t->loaded + n > t->maxBody) {
    t->tooLarge = true;
    return 0;  // curl ends the transfer with a write error
  }
  t->body.insert(t->body.end(), reinterpret_cast<std::uint8_t*>(data), reinterpret_cast<std::uint8_t*>(data) + n);
  t->loaded += n;
  return n;
}

std::string bytesText(std::uint64_t n) { return std::to_string(n) + " bytes"; }

// Takes the refusal or body out of t, so it is meant to run once per transfer. It must run before
// drop, since the status is read from the easy handle.
HttpResult resultOf(Transfer& t) {
  if (t.refused) return std::move(*t.refused);
  HttpResult r;
  r.bytesLoaded = t.loaded;
  r.bytesTotal = t.total;
  long status = 0;
  curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
  r.status = status;
  auto fail = [&](HttpOutcome o, std::string why) {
    r.outcome = o;
    r.reason = std::move(why);
  };
  const std::string curlWhy = t.errbuf[0] ? std::string(t.errbuf) : std::string(curl_easy_strerror(t.code));
  switch (t.code) {
    case CURLE_OK:
      if (status >= 400) fail(HttpOutcome::HttpStatus, "HTTP status " + std::to_string(status));
      else if (t.kind != Kind::Head && t.total > 0 && t.loaded < t.total)
        fail(HttpOutcome::ShortBody, "the body ended after " + std::to_string(t.loaded) + " of " + bytesText(t.total));
      break;
    case CURLE_HTTP_RETURNED_ERROR: fail(HttpOutcome::HttpStatus, "HTTP status " + std::to_string(status)); break;
    case CURLE_PARTIAL_FILE:
      fail(HttpOutcome::ShortBody, "the body ended after " + std::to_string(t.loaded) + " of " +
                                       (t.total ? bytesText(t.total) : std::string("the announced bytes")));
      break;
    case CURLE_OPERATION_TIMEDOUT: fail(HttpOutcome::Timeout, curlWhy); break;
    case CURLE_FILESIZE_EXCEEDED: fail(HttpOutcome::TooLarge, "the body is larger than " + bytesText(t.maxBody)); break;
    case CURLE_WRITE_ERROR:
      // A write error means too large only when onWrite set the flag; otherwise it counts as a
      // transport error.
      if (t.tooLarge) {
        fail(HttpOutcome::TooLarge, "the body is larger than " + bytesText(t.maxBody));
        break;
      }
      [[fallthrough]];
    default: fail(HttpOutcome::Transport, curlWhy); break;
  }
  // Bytes held for a failed request are not passed on, and a stream has already had its bytes as
  // pieces.
  if (r.ok() && t.kind != Kind::Head && !t.callbacks.piece) r.body = std::move(t.body);
  return r;
}

void initCurlOnce() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

}  // namespace

struct HttpTransfer::Core {
  Trace& trace;  // the client's loop's, which outlives every transfer it reports
  CURLM* multi = nullptr;
  std::map<std::uint64_t, std::unique_ptr<Transfer>> transfers;  // in the order they started
  std::uint64_t nextId = 0;
  bool closed = false;  // the client is gone: nothing more is reported

  explicit Core(Trace& t) : trace(t), multi(curl_multi_init()) {}
  // Easy handles leave the multi handle before it is cleaned up, the order libcurl asks for. No
  // done callback runs for them.
  ~Core() {
    for (auto& [id, t] : transfers) drop(*t);
    if (multi) curl_multi_cleanup(multi);
  }

  void drop(Transfer& t) {
    if (!t.easy) return;
    curl_multi_remove_handle(multi, t.easy);
    curl_easy_cleanup(t.easy);
    t.easy = nullptr;
  }

  // Runs no callback. An id that has already ended is ignored.
  void cancel(std::uint64_t id) {
    auto it = transfers.find(id);
    if (it == transfers.end()) return;
    drop(*it->second);
    transfers.erase(it);
  }

  Transfer* find(std::uint64_t id) {
    auto it = transfers.find(id);
    return it == transfers.end() ? nullptr : it->second.get();
  }

  // Only records endings; deliver reports them. The private pointer set in start leads from curl's
  // handle back to its Transfer.
  void perform() {
    if (!multi) return;
    int running = 0;
    curl_multi_perform(multi, &running);
    int left = 0;
    while (CURLMsg* m = curl_multi_info_read(multi, &left)) {
      if (m->msg != CURLMSG_DONE) continue;
      Transfer* t = nullptr;
      curl_easy_getinfo(m->easy_handle, CURLINFO_PRIVATE, &t);
      if (!t) continue;
      t->finished = true;
      t->code = m->data.result;
    }
  }

  // Runs the callbacks owed, in start order. A callback may start or cancel requests, or destroy the
  // client: every step looks its transfer up again, and stops once the client is gone.
  void deliver() {
    // The ids are copied because callbacks may change the map. A request started by a callback is
    // not in this list and waits for the next round.
    std::vector<std::uint64_t> ids;
    ids.reserve(transfers.size());
    for (const auto& [id, t] : transfers) ids.push_back(id);
    for (const std::uint64_t id : ids) {
      Transfer* t = find(id);
      if (t && t->callbacks.piece && !t->body.empty()) {
        // The bytes leave the transfer before the call, since the callback may cancel and so
        // destroy it. The function is copied for the same reason.
        const std::vector<std::uint8_t> piece = std::move(t->body);
        t->body.clear();
        auto fn = t->callbacks.piece;
        fn(piece);
        if (closed) return;
        t = find(id);
      }
      if (t && t->callbacks.progress && t->loaded != t->reported) {
        t->reported = t->loaded;
        auto fn = t->callbacks.progress;
        fn(t->loaded, t->total);
        if (closed) return;
        t = find(id);
      }
      // Endings come last, so a stream's final bytes and progress arrive before done.
      if (t && (t->finished || t->refused)) finish(id);
      if (closed) return;
    }
  }

  // The transfer leaves the map before done runs, so inside done the handle is no longer active,
  // cancelling it does nothing, and a new request may be started. The local t keeps the callback
  // alive meanwhile.
  void finish(std::uint64_t id) {
    auto it = transfers.find(id);
    std::unique_ptr<Transfer> t = std::move(it->second);
    transfers.erase(it);
    HttpResult result = resultOf(*t);
    drop(*t);
    if (!result.ok())
      trace(std::string("http: ") + t->method() + " " + t->shown + " failed (" + outcomeName(result.outcome) +
            "): " + result.reason);
    if (t->done) t->done(std::move(result));
  }

  bool busy() const { return !transfers.empty(); }
};

HttpTransfer::HttpTransfer(HttpTransfer&& other) noexcept : core_(std::move(other.core_)), id_(other.id_) {
  other.id_ = 0;
}

HttpTransfer& HttpTransfer::operator=(HttpTransfer&& other) noexcept {
  if (this != &other) {
    cancel();
    core_ = std::move(other.core_);
    id_ = other.id_;
    other.id_ = 0;
  }
  return *this;
}

void HttpTransfer::cancel() {
  if (auto core = core_.lock()) core->cancel(id_);
  core_.reset();
  id_ = 0;
}

bool HttpTransfer::active() const {
  auto core = core_.lock();
  return core && !core->closed && core->find(id_) != nullptr;
}

HttpClient::HttpClient(EventLoop& loop, HttpLimits defaults) : loop_(loop), defaults_(defaults) {
  initCurlOnce();
  core_ = std::make_shared<HttpTransfer::Core>(loop_.trace());
  // Not fatal here: start refuses each request, and done receives the failure.
  if (!core_->multi) loop_.trace()("http: cannot start libcurl; every request will fail");
  loop_.addExternalWork(this);
}

HttpClient::~HttpClient() {
  loop_.removeExternalWork(this);
  // pump may still hold the Core when a callback destroys the client, so the flag, not the Core's
  // end, stops further callbacks.
  core_->closed = true;
}

HttpTransfer HttpClient::get(const std::string& url, Done done, std::optional<HttpLimits> limits) {
  // Limits given by the caller replace the defaults as a whole, not field by field.
  return start(Kind::Get, url, {}, std::move(done), limits.value_or(defaults_));
}

HttpTransfer HttpClient::head(const std::string& url, Done done, std::optional<HttpLimits> limits) {
  return start(Kind::Head, url, {}, std::move(done), limits.value_or(defaults_));
}

HttpTransfer HttpClient::stream(const std::string& url, StreamCallbacks callbacks, Done done,
                                std::optional<HttpLimits> limits) {
  return start(Kind::Stream, url, std::move(callbacks), std::move(done), limits.value_or(defaults_));
}

// Failures here are stored in refused instead of being reported at once, so done does not run
// before the caller has its handle.
HttpTransfer HttpClient::start(detail::RequestKind kind, const std::string& url, StreamCallbacks callbacks, Done done,
                               const HttpLimits& limits) {
  auto t = std::make_unique<Transfer>();
  t->id = ++core_->nextId;
  t->kind = kind;
  t->shown = shownUrl(url);
  t->maxBody = limits.maxBodyBytes;
  t->callbacks = std::move(callbacks);
  t->done = std::move(done);

  auto refuse = [&](HttpOutcome o, std::string why) {
    HttpResult r;
    r.outcome = o;
    r.reason = std::move(why);
    t->refused = std::move(r);
  };
  if (!isHttpUrl(url)) {
    refuse(HttpOutcome::BadUrl, "not an http or https URL");
  } else if (!core_->multi || !(t->easy = curl_easy_init())) {
    refuse(HttpOutcome::Transport, "libcurl is not available");
  } else {
    CURL* e = t->easy;
    curl_easy_setopt(e, CURLOPT_URL, url.c_str());
    curl_easy_setopt(e, CURLOPT_PRIVATE, t.get());
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t->errbuf);
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    // Redirects are held to the same schemes, since the check of the first URL says nothing about
    // where they lead.
    curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(e, CURLOPT_MAXREDIRS, limits.maxRedirects);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(e, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, limits.connectTimeoutMs);
    curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, limits.totalTimeoutMs);
    // The transfer is ended when it stays below lowSpeedBytes a second for lowSpeedSeconds.
    curl_easy_setopt(e, CURLOPT_LOW_SPEED_LIMIT, limits.lowSpeedBytes);
    curl_easy_setopt(e, CURLOPT_LOW_SPEED_TIME, limits.lowSpeedSeconds);
    // curl_off_t is signed: without the cap, a limit of 2^64 - 1 would turn into -1. curl can
    // refuse by the announced length, while onWrite counts what really arrives.
    curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE,
                     curl_off_t(std::min<std::uint64_t>(limits.maxBodyBytes, std::numeric_limits<curl_off_t>::max())));
    curl_easy_setopt(e, CURLOPT_USERAGENT, "frockora/1");
    if (kind == Kind::Head) curl_easy_setopt(e, CURLOPT_NOBODY, 1L);
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &onWrite);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, t.get());
    if (curl_multi_add_handle(core_->multi, e) != CURLM_OK) {
      curl_easy_cleanup(e);
      // Cleared so that drop does not remove a handle that was not added.
      t->easy = nullptr;
      refuse(HttpOutcome::Transport, "libcurl refused the request");
    }
  }
  const std::uint64_t id = t->id;
  core_->transfers.emplace(id, std::move(t));
  return HttpTransfer(core_, id);
}

// Refused requests count too until they are reported.
std::size_t HttpClient::inFlight() const { return core_->transfers.size(); }

void HttpClient::pump(double waitMs) {
  // A callback may destroy this client: from here on only the core is used, which this keeps alive.
  const std::shared_ptr<HttpTransfer::Core> core = core_;
  core->perform();
  core->deliver();
  if (waitMs > 0 && !core->closed && core->busy() && core->multi) {
    // Rounded up, so a wait of 0.4 ms becomes 1 and not 0, which would return at once. Activity on
    // a transfer ends the wait early.
    curl_multi_poll(core->multi, nullptr, 0, static_cast<int>(std::ceil(waitMs)), nullptr);
    core->perform();
    core->deliver();
  }
}

}  // namespace frk::net
