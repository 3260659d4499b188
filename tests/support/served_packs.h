#pragma once
// A folder of pack archives served by the local pack server (the generated ones unless a test puts its
// own), its request log, and the settings that point the app at it.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "packs/pack_table.h"
#include "platform/services/file_bytes.h"
#include "platform/services/sha256.h"
#include "tests/support/pack_server_process.h"
#include "tests/support/scratch_dir.h"

namespace frk::download_test {

class ServedPacks {
 public:
  ServedPacks() : dir_(frk::testing::scratchDir("served")) {
    for (const auto& pack : packs::kPacks) {
      const std::string file(pack.serverFile);
      std::filesystem::copy_file(std::filesystem::path(FRK_ASSETS_DIR) / "packs" / file, dir_ / file);
    }
  }
  // Serves other bytes under a pack's name.
  void put(const packs::PackRow& pack, const std::vector<std::uint8_t>& bytes) {
    writeFileAtomic(dir_ / std::string(pack.serverFile), bytes);
  }
  std::vector<std::uint8_t> bytes(const packs::PackRow& pack) const {
    return readFileBytes(dir_ / std::string(pack.serverFile)).value_or(std::vector<std::uint8_t>{});
  }
  std::unique_ptr<test::PackServerProcess> start(const std::string& fault = "good", int port = 0,
                                                 const std::vector<std::string>& extraArgs = {}) {
    auto s = std::make_unique<test::PackServerProcess>(dir_, fault, port, logFile(), extraArgs);
    EXPECT_TRUE(s->ok()) << "no listening line, got: " << s->firstLine();
    return s;
  }
  std::vector<std::string> log() const { return test::readLines(logFile()); }
  std::filesystem::path logFile() const { return dir_ / "server.log"; }
  const std::filesystem::path& dir() const { return dir_; }

 private:
  std::filesystem::path dir_;
};

// Settings for the app against a server on `port`, with the digests of the archives it serves.
inline std::string localConfig(int port, const ServedPacks& served, const std::string& counterEndpoint = "") {
  const std::string base = "http://127.0.0.1:" + std::to_string(port);
  nlohmann::json packs = {{"probeUrl", base + "/probe"},
                          {"counterEndpoint", counterEndpoint.empty() ? base : counterEndpoint}};
  for (const auto& pack : packs::kPacks) {
    const std::string tag(pack.tag);
    packs["fallbackUrl"][tag] = base + "/fallback/" + std::string(pack.serverFile);
    packs["digest"][tag] = sha256Hex(served.bytes(pack));
  }
  return nlohmann::json{{"packs", packs}}.dump();
}

// The request lines a download of `pack` leaves when everything answers.
inline std::vector<std::string> happyRequests(const packs::PackRow& pack) {
  return {"HEAD /probe 200", "GET /frockora/download_counter.php 200", "GET /frockora/download_count.json 200",
          "GET /packs/" + std::string(pack.serverFile) + " 200"};
}

inline int countLines(const std::vector<std::string>& lines, const std::string& part) {
  int n = 0;
  for (const auto& l : lines) n += l.find(part) != std::string::npos;
  return n;
}

}  // namespace frk::download_test
