#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>

#include <optional>
#include <string>
#include <thread>

#include "platform/loop/trace.h"
#include "platform/net/http_url.h"
#include "tests/support/net_fixture.h"

namespace frk::test {
namespace {

using net::HttpClient;
using net::HttpLimits;
using net::HttpOutcome;
using net::HttpResult;

class HttpClientTest : public NetTest {
 protected:
  // Runs one request to its end; the result, or nullopt when `done` never ran.
  template <class Start>
  std::optional<HttpResult> finish(Start start) {
    std::optional<HttpResult> result;
    int calls = 0;
    net::HttpTransfer t = start([&](HttpResult r) {
      ++calls;
      result = std::move(r);
    });
    frames([&] { return calls > 0; });
    frames([] { return false; }, 3);  // and nothing more arrives
    EXPECT_LE(calls, 1);
    EXPECT_FALSE(t.active());
    return result;
  }
};

TEST_F(HttpClientTest, GetAndHeadAnswerWithStatusAndBody) {
  auto srv = server();
  auto doc = finish([&](auto done) { return client_->get(srv->base() + "/frockora/download_count.json", done); });
  ASSERT_TRUE(doc && doc->ok()) << (doc ? doc->reason : "no answer");
  EXPECT_EQ(doc->status, 200);
  EXPECT_EQ(doc->text(), R"({"counter":")" + srv->base() + R"(/packs/"})");

  auto probe = finish([&](auto done) { return client_->head(srv->base() + "/probe", done); });
  ASSERT_TRUE(probe && probe->ok());
  EXPECT_EQ(probe->status, 200);
  EXPECT_TRUE(probe->body.empty());
}

TEST_F(HttpClientTest, StreamReportsGrowingProgressThenCompletesWithEveryByte) {
  auto srv = server("slow");  // many pieces, so progress comes in several steps
  // The loop waits up to this long for the network at each frame; short, so the pieces spread over frames.
  loop_.setExternalWaitLimit(30);
  for (const bool handOver : {false, true}) {
    SCOPED_TRACE(handOver ? "pieces handed over" : "body held");
    std::vector<std::pair<std::uint64_t, std::uint64_t>> progress;
    std::vector<std::uint8_t> pieces;
    bool doneAfterFullProgress = false;
    HttpClient::StreamCallbacks cb;
    cb.progress = [&](std::uint64_t loaded, std::uint64_t total) { progress.emplace_back(loaded, total); };
    if (handOver) cb.piece = [&](std::span<const std::uint8_t> p) { pieces.insert(pieces.end(), p.begin(), p.end()); };
    auto r = finish([&](auto done) {
      return client_->stream(srv->base() + "/packs/" + kArchive, cb, [&, done](HttpResult res) {
        doneAfterFullProgress = !progress.empty() && progress.back().first == archive_.size();
        done(std::move(res));
      });
    });
    ASSERT_TRUE(r && r->ok()) << (r ? r->reason : "no answer");
    ASSERT_GT(progress.size(), 2u);
    for (std::size_t i = 1; i < progress.size(); ++i) EXPECT_GT(progress[i].first, progress[i - 1].first);
    for (const auto& p : progress) EXPECT_EQ(p.second, archive_.size());
    EXPECT_TRUE(doneAfterFullProgress);
    EXPECT_EQ(r->bytesLoaded, archive_.size());
    EXPECT_EQ(r->bytesTotal, archive_.size());
    EXPECT_EQ(handOver ? pieces : r->body, archive_);
    if (handOver) {
      EXPECT_TRUE(r->body.empty());
    }
  }
}

TEST_F(HttpClientTest, FailuresAreClassifiedWithAReason) {
  struct Case {
    const char* fault;
    std::string path;  // after the base; a full URL when it has a scheme
    HttpLimits limits;
    HttpOutcome outcome;
    long status;
  };
  HttpLimits small;
  small.maxBodyBytes = 1000;
  HttpLimits quick;
  quick.totalTimeoutMs = 300;
  const Case cases[] = {
      {"404", "/packs/" + kArchive, {}, HttpOutcome::HttpStatus, 404},
      {"good", "/nothing/here", {}, HttpOutcome::HttpStatus, 404},
      {"truncated", "/packs/" + kArchive, {}, HttpOutcome::ShortBody, 200},
      {"good", "/packs/" + kArchive, small, HttpOutcome::TooLarge, 200},
      {"slow", "/packs/" + kArchive, quick, HttpOutcome::Timeout, 200},
      {"down", "/probe", {}, HttpOutcome::Transport, 0},
      {"good", "ftp://127.0.0.1/x.zip", {}, HttpOutcome::BadUrl, 0},
      {"good", "file:///etc/passwd", {}, HttpOutcome::BadUrl, 0},
      {"good", "127.0.0.1/probe", {}, HttpOutcome::BadUrl, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.fault) + " " + c.path);
    auto srv = server(c.fault);
    const std::string url = c.path.find('/') == 0 ? srv->base() + c.path : c.path;
    auto r = finish([&](auto done) { return client_->stream(url, {}, done, c.limits); });
    ASSERT_TRUE(r);
    EXPECT_EQ(r->outcome, c.outcome) << r->reason;
    EXPECT_EQ(r->status, c.status);
    EXPECT_FALSE(r->reason.empty());
    EXPECT_TRUE(r->body.empty());
    if (c.outcome == HttpOutcome::ShortBody) {
      EXPECT_EQ(r->bytesLoaded, archive_.size() / 2);
      EXPECT_EQ(r->bytesTotal, archive_.size());
    }
  }
}

TEST_F(HttpClientTest, RedirectsAreFollowedBoundedAndOnlyToHttp) {
  httplib::Server hops;
  hops.set_keep_alive_max_count(1);  // so that stopping it does not wait on an idle connection
  hops.Get(R"(/hop/(\d+))", [](const httplib::Request& q, httplib::Response& r) {
    const int n = std::stoi(q.matches[1].str());
    if (n == 0) return r.set_content("arrived", "text/plain");
    r.set_redirect("/hop/" + std::to_string(n - 1));
  });
  hops.Get("/to-file", [](const httplib::Request&, httplib::Response& r) { r.set_redirect("file:///etc/passwd"); });
  const int port = hops.bind_to_any_port("127.0.0.1");
  std::thread serving([&] { hops.listen_after_bind(); });
  const std::string base = "http://127.0.0.1:" + std::to_string(port);

  auto arrived = finish([&](auto done) { return client_->get(base + "/hop/5", done); });
  ASSERT_TRUE(arrived && arrived->ok()) << arrived->reason;
  EXPECT_EQ(arrived->text(), "arrived");
  for (const char* path : {"/hop/6", "/to-file"}) {
    SCOPED_TRACE(path);
    auto r = finish([&](auto done) { return client_->get(base + path, done); });
    ASSERT_TRUE(r);
    EXPECT_EQ(r->outcome, HttpOutcome::Transport) << r->reason;
  }
  hops.stop();
  serving.join();
}

// A self-signed certificate for 127.0.0.1 and its key, as PEM files.
bool writeSelfSignedCertificate(const std::filesystem::path& cert, const std::filesystem::path& key) {
  EVP_PKEY* pkey = EVP_RSA_gen(2048);
  X509* x = X509_new();
  ASN1_INTEGER_set(X509_get_serialNumber(x), 1);
  X509_gmtime_adj(X509_getm_notBefore(x), 0);
  X509_gmtime_adj(X509_getm_notAfter(x), 3600);
  X509_set_pubkey(x, pkey);
  X509_NAME* name = X509_get_subject_name(x);
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
  X509_set_issuer_name(x, name);
  bool ok = X509_sign(x, pkey, EVP_sha256()) > 0;
  FILE* c = std::fopen(cert.c_str(), "w");
  FILE* k = std::fopen(key.c_str(), "w");
  ok = ok && c && k && PEM_write_X509(c, x) && PEM_write_PrivateKey(k, pkey, nullptr, nullptr, 0, nullptr, nullptr);
  if (c) std::fclose(c);
  if (k) std::fclose(k);
  X509_free(x);
  EVP_PKEY_free(pkey);
  return ok;
}

TEST_F(HttpClientTest, AnHttpsPeerWhoseCertificateIsNotTrustedIsRefused) {
  ASSERT_TRUE(writeSelfSignedCertificate(dir_ / "cert.pem", dir_ / "key.pem"));
  httplib::SSLServer tls((dir_ / "cert.pem").c_str(), (dir_ / "key.pem").c_str());
  ASSERT_TRUE(tls.is_valid());
  tls.set_keep_alive_max_count(1);
  int asked = 0;
  tls.Get("/probe", [&](const httplib::Request&, httplib::Response& r) {
    ++asked;
    r.set_content("ok", "text/plain");
  });
  const int port = tls.bind_to_any_port("127.0.0.1");
  std::thread serving([&] { tls.listen_after_bind(); });
  auto r =
      finish([&](auto done) { return client_->get("https://127.0.0.1:" + std::to_string(port) + "/probe", done); });
  tls.stop();
  serving.join();
  ASSERT_TRUE(r);
  EXPECT_EQ(r->outcome, HttpOutcome::Transport) << r->reason;
  EXPECT_EQ(asked, 0);
}

TEST_F(HttpClientTest, CancelledRequestsNeverCallBack) {
  auto srv = server("slow");
  loop_.setExternalWaitLimit(30);
  int progressCalls = 0, doneCalls = 0;
  HttpClient::StreamCallbacks cb;
  cb.progress = [&](std::uint64_t, std::uint64_t) { ++progressCalls; };
  auto done = [&](const HttpResult&) { ++doneCalls; };

  net::HttpTransfer byCancel = client_->stream(srv->base() + "/packs/" + kArchive, cb, done);
  ASSERT_TRUE(frames([&] { return progressCalls > 0; }));
  byCancel.cancel();
  EXPECT_FALSE(byCancel.active());
  const int seen = progressCalls;
  {
    net::HttpTransfer dropped = client_->stream(srv->base() + "/packs/" + kArchive, cb, done);
    EXPECT_TRUE(dropped.active());
  }
  net::HttpTransfer refused = client_->get("gopher://127.0.0.1/", done);
  refused.cancel();  // even a request refused at once reports nothing once cancelled
  EXPECT_EQ(client_->inFlight(), 0u);
  frames([] { return false; }, 200);
  EXPECT_EQ(progressCalls, seen);
  EXPECT_EQ(doneCalls, 0);
}

TEST_F(HttpClientTest, NothingCallsBackOnceTheClientIsGone) {
  auto srv = server();
  int calls = 0;
  net::HttpTransfer first, second, third;
  // Whichever answer comes first drops the client from inside its own callback; the other never arrives.
  auto dropTheClient = [&](const HttpResult&) {
    ++calls;
    client_.reset();
  };
  first = client_->get(srv->base() + "/probe", dropTheClient);
  second = client_->get(srv->base() + "/probe", dropTheClient);
  frames([] { return false; }, 30);
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(second.active());
  second.cancel();  // harmless without a client

  client_ = std::make_unique<HttpClient>(loop_);
  third = client_->get(srv->base() + "/probe", [&](const HttpResult&) { ++calls; });
  client_.reset();
  frames([] { return false; }, 30);
  EXPECT_EQ(calls, 1);
}

TEST_F(HttpClientTest, AFrameWaitsForTransfersSoRunsEndAlike) {
  // The slow archive takes about two seconds; with the default wait limit it lands within one frame.
  auto srv = server("slow");
  bool landed = false;
  auto t = client_->stream(srv->base() + "/packs/" + kArchive, {}, [&](const HttpResult& r) { landed = r.ok(); });
  loop_.advance(loop_.frameInterval());
  EXPECT_TRUE(landed);

  // A limit shorter than the transfer spreads it over frames, and the loop stays bounded.
  loop_.setExternalWaitLimit(100);
  landed = false;
  t = client_->stream(srv->base() + "/packs/" + kArchive, {}, [&](const HttpResult& r) { landed = r.ok(); });
  loop_.advance(loop_.frameInterval());
  EXPECT_FALSE(landed);
  EXPECT_TRUE(frames([&] { return landed; }));
}

TEST_F(HttpClientTest, LogLinesNeverShowTheQueryOrCredentials) {
  auto srv = server();
  std::vector<std::string> lines;
  auto old = loop_.trace().setSink([&](std::string_view l) { lines.emplace_back(l); });
  const std::string url = "http://user:hunter2@127.0.0.1:" + std::to_string(srv->port()) + "/missing?token=s3cret#k";
  auto r = finish([&](auto done) { return client_->get(url, done); });
  loop_.trace().setSink(old);
  ASSERT_TRUE(r);
  EXPECT_EQ(r->outcome, HttpOutcome::HttpStatus);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("GET " + srv->base() + "/missing?... failed (HTTP error): HTTP status 404"),
            std::string::npos)
      << lines[0];
  for (const char* secret : {"hunter2", "s3cret", "user"}) EXPECT_EQ(lines[0].find(secret), std::string::npos);
}

TEST(HttpUrl, OnlyAbsoluteHttpUrlsAndTheirShownForm) {
  struct Case {
    const char* url;
    bool http;
    const char* shown;
  };
  const Case cases[] = {
      {"http://example.org", true, "http://example.org/"},
      {"HTTPS://Example.org:8443/a/b.zip", true, "https://Example.org:8443/a/b.zip"},
      {"https://u:p@example.org/x?k=v#f", true, "https://example.org/x?..."},
      {"ftp://example.org/x", false, "ftp://example.org/x"},
      {"file:///etc/passwd", false, "(malformed URL)"},
      {"example.org/x", false, "(malformed URL)"},
      {"http://exa mple.org/", false, "(malformed URL)"},
      {"", false, "(malformed URL)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    EXPECT_EQ(net::isHttpUrl(c.url), c.http);
    EXPECT_EQ(net::shownUrl(c.url), c.shown);
  }
  EXPECT_FALSE(net::isHttpUrl(std::string("http://example.org/\0@evil.org/", 30)));
}

}  // namespace
}  // namespace frk::test
