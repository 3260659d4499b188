#pragma once
// The local pack server: the probe, the download-counter pair and the three pack archives, served from
// one folder on 127.0.0.1, with a fault mode that makes one thing go wrong on purpose.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace frk::packsrv {

enum class Fault { Good, Digest, Truncated, NotFound, Slow, CounterNotJson, Down };

// "good", "digest", "truncated", "404", "slow", "counter-not-json", "down".
std::optional<Fault> parseFault(std::string_view name);

inline constexpr const char* kProbePath = "/probe";
inline constexpr const char* kCounterHitPath = "/frockora/download_counter.php";
inline constexpr const char* kCounterDocumentPath = "/frockora/download_count.json";
// The only file names ever served from the archive folder, under "/packs/" and "/fallback/".
inline constexpr const char* kServedArchives[] = {"rivizurezav_z1_v1.zip", "velvoria_z2_v1.zip",
                                                  "zazurododozerova_z3_v1.zip"};
// How long the slow mode takes to send one archive, and in how many pieces.
inline constexpr int kSlowTotalMs = 2000;
inline constexpr int kSlowPieces = 40;

struct ServerOptions {
  std::filesystem::path root;  // the archives
  int port = 0;                // 0: a free one
  Fault fault = Fault::Good;
  // One line per request: method, path, status.
  std::function<void(const std::string&)> log;
};

// Binds 127.0.0.1, calls `ready(port)` once it can be reached (in the down mode: once the port is held
// without listening, so every connection is refused), then serves until the process ends. Returns false
// with the reason when the port cannot be had.
bool serve(const ServerOptions& options, const std::function<void(int port)>& ready, std::string& error);

}  // namespace frk::packsrv
