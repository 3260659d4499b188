#pragma once
// Where a pack download goes and what it accepts: the probe the network monitor asks, the download
// counter, each pack's fallback URL and the digest its archive must have. Deployment values, read from
// the settings by the shell.

#include <array>
#include <string>

#include "packs/pack_table.h"

namespace frk::packs {

// The counter's two requests, on its endpoint, and the field of the second one's answer.
inline constexpr const char* kCounterHitPath = "/frockora/download_counter.php";
inline constexpr const char* kCounterDocumentPath = "/frockora/download_count.json";
inline constexpr const char* kCounterField = "counter";

struct DownloadSettings {
  std::string probeUrl;                                // asked with HEAD
  std::string counterEndpoint;                         // scheme, host and port: "http://127.0.0.1:8080"
  std::array<std::string, kPacks.size()> fallbackUrl;  // by pack table position
  std::array<std::string, kPacks.size()> digest;       // SHA-256 in hex, by pack table position
  double pollIntervalMs = 3000;
};

// The endpoint joined with a path, without a doubled "/".
std::string counterUrl(const std::string& endpoint, const char* path);
// 64 hex digits, either case.
bool isSha256Hex(const std::string& text);

}  // namespace frk::packs
