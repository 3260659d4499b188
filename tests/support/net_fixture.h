#pragma once
// A virtual-time loop with an HTTP client, and a folder of stand-in archives for the pack server.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <vector>

#include "platform/loop/event_loop.h"
#include "platform/net/http_client.h"
#include "platform/services/file_bytes.h"
#include "tests/support/pack_server_process.h"
#include "tests/support/temp_dir.h"

namespace frk::test {

inline const std::string kArchive = "velvoria_z2_v1.zip";

inline std::vector<std::uint8_t> noiseBytes(std::size_t n, unsigned seed) {
  std::mt19937 rng(seed);
  std::vector<std::uint8_t> out(n);
  for (auto& b : out) b = std::uint8_t(rng());
  return out;
}

class NetTest : public ::testing::Test {
 protected:
  NetTest() {
    archive_ = noiseBytes(300000, 7);
    writeFileAtomic(dir_ / kArchive, archive_);
  }

  // A server over the archive folder, logging into the test's folder.
  std::unique_ptr<PackServerProcess> server(const std::string& fault = "good", int port = 0) {
    auto s = std::make_unique<PackServerProcess>(dir_.path(), fault, port, logFile());
    EXPECT_TRUE(s->ok()) << "no listening line, got: " << s->firstLine();
    return s;
  }
  std::filesystem::path logFile() const { return dir_ / "server.log"; }

  // Frames until `done` holds or `frames` have passed; true when it held.
  bool frames(const std::function<bool()>& done, int frames = 600) {
    for (int i = 0; i < frames && !done(); ++i) loop_.advance(loop_.frameInterval());
    return done();
  }

  TempDir dir_;
  std::vector<std::uint8_t> archive_;
  EventLoop loop_{TimeMode::Virtual};
  std::unique_ptr<net::HttpClient> client_ = std::make_unique<net::HttpClient>(loop_);
};

}  // namespace frk::test
