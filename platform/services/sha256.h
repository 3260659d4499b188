#pragma once
// SHA-256 digests (OpenSSL), fed in pieces or all at once, as 64 lowercase hex digits.

#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace frk {

class Sha256 {
 public:
  Sha256();
  ~Sha256();
  Sha256(const Sha256&) = delete;
  Sha256& operator=(const Sha256&) = delete;

  void update(std::span<const std::uint8_t> bytes);
  // The digest of everything fed since construction or the last finishHex(); starts afresh after it.
  std::string finishHex();

 private:
  struct Ctx;
  std::unique_ptr<Ctx> ctx_;
};

std::string sha256Hex(std::span<const std::uint8_t> bytes);

}  // namespace frk
