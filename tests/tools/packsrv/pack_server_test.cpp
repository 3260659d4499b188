/*
 * Starts the pack server as a separate process and talks to it over local HTTP, checking statuses,
 * bodies and the request log. The first test walks a table of allowed and refused paths, then
 * stops the server and compares its log with the order of the requests. The others start it with a
 * fault mode and check what that mode spoils, or pass options it must refuse. Folder, archive and
 * log file come from the NetTest fixture.
 */
#include <httplib.h>

#include <nlohmann/json.hpp>

#include "tests/support/net_fixture.h"

namespace frk::test {
namespace {

class PackServerTest : public NetTest {
 protected:
  // Sent as written: no client-side clean-up of "..", so the server's own checks are what is tried.
  static httplib::Result ask(const PackServerProcess& s, const std::string& method, const std::string& path) {
    // A new client for each request, so no connection state carries over between cases.
    httplib::Client c("127.0.0.1", s.port());
    if (method == "HEAD") return c.Head(path.c_str());
    if (method == "POST") return c.Post(path.c_str(), "", "text/plain");
    return c.Get(path.c_str());
  }
  std::string archiveText() const { return std::string(archive_.begin(), archive_.end()); }
};

TEST_F(PackServerTest, ServesTheProbeTheCounterAndOnlyTheNamedArchives) {
  // A real file, so a 404 for it below shows a refusal and not just a missing file.
  writeText(dir_ / "secret.txt", "not for clients");
  auto srv = server();
  EXPECT_EQ(srv->firstLine(), "listening on " + srv->base());
  struct Case {
    const char* method;
    std::string path;
    int status;
  };
  // The order matters: the log checks at the end use positions in this table, so a case put in the
  // middle shifts them.
  const Case cases[] = {
      {"HEAD", "/probe", 200},
      {"GET", "/frockora/download_counter.php", 200},
      {"GET", "/frockora/download_count.json", 200},
      {"GET", "/packs/" + kArchive, 200},
      {"GET", "/fallback/" + kArchive, 200},
      {"GET", "/packs/rivizurezav_z1_v1.zip", 404},  // a served name whose file is not in the folder
      {"GET", "/packs/secret.txt", 404},
      {"GET", "/packs/../secret.txt", 404},
      {"GET", "/packs/..%2Fsecret.txt", 404},
      {"GET", "/secret.txt", 404},
      {"POST", "/probe", 404},
  };
  std::vector<std::string> expectedLog;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.method) + " " + c.path);
    auto r = ask(*srv, c.method, c.path);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->status, c.status);
    // Just the two archive routes are compared byte for byte; the other 200 answers have bodies of
    // their own.
    if (c.status == 200 && c.path.find(kArchive) != std::string::npos) {
      EXPECT_EQ(r->body, archiveText());
    }
    EXPECT_EQ(r->body.find("not for clients"), std::string::npos);
  }
  // This request is logged too, which is the extra one in the line count: 11 cases and this make
  // 12.
  auto doc = ask(*srv, "GET", "/frockora/download_count.json");
  EXPECT_EQ(nlohmann::json::parse(doc->body).at("counter"), srv->base() + "/packs/");

  // The server is stopped before its log is read, so no later request can add to it.
  srv.reset();
  const auto lines = readLines(logFile());
  ASSERT_EQ(lines.size(), std::size(cases) + 1);
  EXPECT_EQ(lines[0], "HEAD /probe 200");
  EXPECT_EQ(lines[3], "GET /packs/" + kArchive + " 200");
  EXPECT_EQ(lines[5], "GET /packs/rivizurezav_z1_v1.zip 404");
  EXPECT_EQ(lines[10], "POST /probe 404");
}

TEST_F(PackServerTest, FaultModesSpoilWhatTheyName) {
  {
    auto srv = server("digest");
    auto r = ask(*srv, "GET", "/packs/" + kArchive);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->status, 200);
    EXPECT_EQ(r->body.size(), archive_.size());
    // Same length but other bytes: a client comparing sizes alone would accept this archive.
    EXPECT_NE(r->body, archiveText());
  }
  {
    auto srv = server("counter-not-json");
    auto r = ask(*srv, "GET", "/frockora/download_count.json");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->status, 200);
    // The status stays 200, so only parsing the body reveals the fault.
    EXPECT_FALSE(nlohmann::json::accept(r->body));
    EXPECT_EQ(ask(*srv, "HEAD", "/probe")->status, 200);
  }
  {
    auto srv = server("404");
    EXPECT_EQ(ask(*srv, "GET", "/fallback/" + kArchive)->status, 404);
    // The probe still answers, so the fault is limited to what it names.
    EXPECT_EQ(ask(*srv, "HEAD", "/probe")->status, 200);
  }
  {
    auto srv = server("down");
    EXPECT_EQ(srv->firstLine(), "listening on " + srv->base());
    auto r = ask(*srv, "HEAD", "/probe");
    // The address is announced as usual, yet connecting to it fails, so there is no response at
    // all to read a status from.
    EXPECT_FALSE(r);
    EXPECT_EQ(r.error(), httplib::Error::Connection);
  }
  // truncated and slow are seen through the client (HttpClient tests), trickle through the pack download.
}

TEST_F(PackServerTest, RefusesBadOptions) {
  for (const std::string fault : {"sometimes", ""}) {
    PackServerProcess bad(dir_.path(), fault, 0, logFile());
    EXPECT_FALSE(bad.ok());
  }
}

}  // namespace
}  // namespace frk::test
