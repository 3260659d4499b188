/*
 * Binds a loopback port, hands the bound number to the caller, then answers requests until the
 * process ends. Handlers are registered between bind and accept loop, because the counter document
 * must carry the real port. They share the caller's options and no other state: an archive is read
 * from disk anew for each request, so a fault that alters bytes touches that request's copy alone.
 * The down mode skips the HTTP server and merely holds the port.
 */
#include "tools/packsrv/pack_server.h"

#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <iterator>
#include <memory>
#include <thread>

#include <nlohmann/json.hpp>

#include "shell/settings_keys.h"

namespace frk::packsrv {

namespace {

constexpr const char* kHost = "127.0.0.1";

// Exact match against the pack table. It runs before the name is joined to the root, so a request
// can't pick a path of its own.
bool served(const std::string& name) {
  return std::any_of(packs::kPacks.begin(), packs::kPacks.end(),
                     [&](const packs::PackRow& p) { return name == p.serverFile; });
}

// No trailing slash: the paths appended to it start with one.
std::string baseOf(int port) { return "http://" + std::string(kHost) + ":" + std::to_string(port); }

// Null means the file could not be opened and becomes a 404; an empty file still gives a non-null,
// empty string. Shared ownership lets the content providers keep the bytes after the handler has
// returned.
std::shared_ptr<std::string> readArchive(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return nullptr;
  return std::make_shared<std::string>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class Routes {
 public:
  explicit Routes(const ServerOptions& o) : o_(o) {}

  // httplib takes the first registered pattern that matches, so the catch-all ".*" has to stay
  // last. The handlers capture `this`, so the Routes object must live as long as the server
  // handles requests.
  void install(httplib::Server& svr, int port) {
    // GET handlers answer HEAD too (without the body).
    svr.Get(kProbePath,
            [this](const httplib::Request& q, httplib::Response& r) { answer(q, r, 200, "ok", "text/plain"); });
    svr.Get(kCounterHitPath,
            [this](const httplib::Request& q, httplib::Response& r) { answer(q, r, 200, "counted", "text/plain"); });
    const std::string counter = nlohmann::json{{packs::kCounterField, baseOf(port) + kPacksPath}}.dump();
    svr.Get(kCounterDocumentPath, [this, counter](const httplib::Request& q, httplib::Response& r) {
      if (o_.fault == Fault::CounterNotJson) answer(q, r, 200, "<html><body>counter</body></html>", "text/html");
      else answer(q, r, 200, counter, "application/json");
    });
    // The group takes a single path segment: "/packs/a/b" doesn't match and falls to the
    // catch-all.
    for (const char* prefix : {kPacksPath, kFallbackPath})
      svr.Get(std::string(prefix) + "([^/]+)",
              [this](const httplib::Request& q, httplib::Response& r) { archive(q, r, q.matches[1].str()); });
    svr.Get(".*",
            [this](const httplib::Request& q, httplib::Response& r) { answer(q, r, 404, "not found", "text/plain"); });
    // Other methods never reach a handler; they are logged here.
    svr.set_error_handler([this](const httplib::Request& q, httplib::Response& r) {
      // GET and HEAD were already logged by their handler; without this test a 404 would give two
      // lines.
      if (q.method != "GET" && q.method != "HEAD") log(q, r.status);
    });
  }

 private:
  // httplib runs handlers on several threads, so the callback must cope with concurrent calls. It
  // may also be left empty.
  void log(const httplib::Request& q, int status) {
    if (o_.log) o_.log(q.method + " " + q.path + " " + std::to_string(status));
  }

  // Logged before the body goes out, so the log is complete by the time a client has its answer.
  void answer(const httplib::Request& q, httplib::Response& r, int status, const std::string& body, const char* type) {
    log(q, status);
    r.status = status;
    r.set_content(body, type);
  }

  void archive(const httplib::Request& q, httplib::Response& r, const std::string& name) {
    std::shared_ptr<std::string> bytes;
    // The not-found fault affects archives only; the probe and counter paths still answer 200.
    if (o_.fault != Fault::NotFound && served(name)) bytes = readArchive(o_.root / name);
    if (!bytes) return answer(q, r, 404, "not found", "text/plain");
    log(q, 200);
    r.status = 200;
    const std::size_t size = bytes->size();
    switch (o_.fault) {
      case Fault::Digest:
        // XOR with a nonzero value always changes the byte while the length stays right. With 5
        // bytes, index 2 is altered.
        if (size > 0) (*bytes)[size / 2] = char((*bytes)[size / 2] ^ 0x5A);
        r.set_content(*bytes, "application/zip");
        break;
      case Fault::Truncated:
        // The full length is announced, half the bytes are sent, then the connection is closed.
        r.set_content_provider(size, "application/zip",
                               [bytes](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                 // For 5 bytes, 2 are sent; returning false then makes httplib
                                 // abandon the response.
                                 const std::size_t half = bytes->size() / 2;
                                 if (offset < half) sink.write(bytes->data() + offset, half - offset);
                                 return false;
                               });
        break;
      case Fault::Slow: {
        // Rounded up, so there are at most kSlowPieces pieces: 4000 bytes go as 40 of 100, but 100
        // bytes as 34 of up to 3, which ends sooner than kSlowTotalMs.
        const std::size_t piece = std::max<std::size_t>(1, (size + kSlowPieces - 1) / kSlowPieces);
        r.set_content_provider(size, "application/zip",
                               [bytes, piece](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
                                 std::this_thread::sleep_for(std::chrono::milliseconds(kSlowTotalMs / kSlowPieces));
                                 // `length` is what remains, so the last piece is cut to fit: at
                                 // offset 99 of 100, one byte goes out.
                                 return sink.write(bytes->data() + offset, std::min(piece, length));
                               });
        break;
      }
      case Fault::Trickle:
        r.set_content_provider(
            size, "application/zip", [bytes](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
              std::this_thread::sleep_for(std::chrono::milliseconds(kTrickleEveryMs));
              return sink.write(bytes->data() + offset, std::min<std::size_t>(kTrickleBytes, length));
            });
        break;
      // Also taken by faults that leave archives alone, such as CounterNotJson.
      default: r.set_content(*bytes, "application/zip"); break;
    }
  }

  // A reference, not a copy: the options must outlive this object.
  const ServerOptions& o_;
};

// The down mode: the port is bound but never listened on, so the kernel refuses every connection.
bool holdPortRefusing(int port, const std::function<void(int)>& ready, std::string& error) {
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  // The comma expression sets the reason, then returns false.
  if (fd < 0) return error = "cannot make a socket", false;
  // As the serving modes bind: so the port can be taken over from (or given back to) one of them while
  // its old connections wind down.
  const int yes = 1;
  ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
  ::setsockopt(fd, SOL_SOCKET, SO_REUSEPORT, &yes, sizeof yes);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_port = htons(static_cast<std::uint16_t>(port));
  ::inet_pton(AF_INET, kHost, &addr.sin_addr);
  socklen_t len = sizeof addr;
  if (::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
      ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len) != 0) {
    ::close(fd);
    return error = "cannot bind " + std::string(kHost) + ":" + std::to_string(port), false;
  }
  // getsockname has replaced the requested port with the bound one, so port 0 reports the number
  // the kernel chose.
  ready(ntohs(addr.sin_port));
  // pause returns after a handled signal, hence the loop. The descriptor stays open on purpose,
  // since closing it would release the port.
  for (;;) ::pause();
}

}  // namespace

std::string appSettingsFor(int port) {
  namespace k = shell::keys;
  // The counter endpoint is the bare base, whereas the probe URL includes its path.
  nlohmann::json settings = {{k::kPacksProbeUrl, baseOf(port) + kProbePath}, {k::kPacksCounterEndpoint, baseOf(port)}};
  for (const auto& pack : packs::kPacks)
    settings[k::kPacksFallbackUrlPrefix + std::string(pack.tag)] =
        baseOf(port) + kFallbackPath + std::string(pack.serverFile);
  return settings.dump(2) + "\n";
}

// Case-sensitive whole-name match; an unknown name gives nullopt, so the caller can tell it from
// the good mode.
std::optional<Fault> parseFault(std::string_view name) {
  static const std::pair<std::string_view, Fault> kNames[] = {
      {"good", Fault::Good},
      {"digest", Fault::Digest},
      {"truncated", Fault::Truncated},
      {"404", Fault::NotFound},
      {"slow", Fault::Slow},
      {"trickle", Fault::Trickle},
      {"counter-not-json", Fault::CounterNotJson},
      {"down", Fault::Down},
  };
  for (const auto& [n, f] : kNames)
    if (n == name) return f;
  return std::nullopt;
}

// Blocks the calling thread, and any return is a failure with `error` set. `ready` runs on this
// same thread before requests are accepted, so it must return and must not wait for a response
// from the server.
bool serve(const ServerOptions& options, const std::function<void(int port)>& ready, std::string& error) {
  if (options.fault == Fault::Down) return holdPortRefusing(options.port, ready, error);
  httplib::Server svr;
  // Both ways of binding are reduced to one result: the actual port, or a value not above 0 on
  // failure.
  const int port =
      options.port == 0 ? svr.bind_to_any_port(kHost) : (svr.bind_to_port(kHost, options.port) ? options.port : -1);
  if (port <= 0) return error = "cannot bind " + std::string(kHost) + ":" + std::to_string(options.port), false;
  Routes routes(options);
  routes.install(svr, port);
  ready(port);
  svr.listen_after_bind();
  return error = "the server stopped unexpectedly", false;
}

}  // namespace frk::packsrv
