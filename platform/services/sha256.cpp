/*
 * Wraps an OpenSSL digest context that is ready for input from construction on and is made ready
 * again after each digest.
 */
#include "platform/services/sha256.h"

#include <openssl/evp.h>

#include <stdexcept>

namespace frk {

struct Sha256::Ctx {
  EVP_MD_CTX* md = EVP_MD_CTX_new();
  ~Ctx() { EVP_MD_CTX_free(md); }
  void init() {
    // A null md is a failed allocation in the member above, noticed here before first use.
    if (!md || EVP_DigestInit_ex(md, EVP_sha256(), nullptr) != 1) throw std::runtime_error("SHA-256 is not available");
  }
};

Sha256::Sha256() : ctx_(std::make_unique<Ctx>()) { ctx_->init(); }

Sha256::~Sha256() = default;

void Sha256::update(std::span<const std::uint8_t> bytes) {
  if (!bytes.empty()) EVP_DigestUpdate(ctx_->md, bytes.data(), bytes.size());
}

std::string Sha256::finishHex() {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int n = 0;
  EVP_DigestFinal_ex(ctx_->md, digest, &n);
  // A finalised context takes no more input until it is initialised again.
  ctx_->init();
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  out.reserve(std::size_t{n} * 2);
  for (unsigned int i = 0; i < n; ++i) {
    // High half first: 0xA7 gives "a7".
    out += kHex[digest[i] >> 4];
    out += kHex[digest[i] & 15];
  }
  return out;
}

std::string sha256Hex(std::span<const std::uint8_t> bytes) {
  Sha256 h;
  h.update(bytes);
  return h.finishHex();
}

}  // namespace frk
