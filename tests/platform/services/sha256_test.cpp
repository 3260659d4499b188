/*
 * Checks SHA-256 against known digests, once through the one-call helper and once through a hasher
 * fed in growing pieces. The same hasher then digests "abc", so state left over from the message
 * before would show as a wrong digest.
 */
#include "platform/services/sha256.h"

#include <gtest/gtest.h>

#include <string>

namespace frk {
namespace {

std::span<const std::uint8_t> bytesOf(const std::string& s) {
  return {reinterpret_cast<const std::uint8_t*>(s.data()), s.size()};
}

TEST(Sha256, KnownVectorsInOneGoAndInPieces) {
  struct Case {
    std::string input;
    const char* hex;
  };
  const Case cases[] = {
      {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
      {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
      {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
       "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
      {std::string(1000000, 'a'), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.input.substr(0, 12));
    EXPECT_EQ(sha256Hex(bytesOf(c.input)), c.hex);
    Sha256 h;
    // Pieces grow as 1, 4, 13, 40 and so on. The 56-byte message arrives as 1 + 4 + 13 + 38, since
    // substr cuts the last piece short, and the empty input makes no update call.
    for (std::size_t at = 0, step = 1; at < c.input.size(); at += step, step = step * 3 + 1)
      h.update(bytesOf(c.input.substr(at, step)));
    EXPECT_EQ(h.finishHex(), c.hex);
    // It starts afresh after a digest.
    h.update(bytesOf("abc"));
    EXPECT_EQ(h.finishHex(), cases[1].hex);
  }
}

}  // namespace
}  // namespace frk
