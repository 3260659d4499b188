/*
 * Checks, on strings alone and without touching the disk, how entryPathInside decides whether an
 * entry name lies below a folder. A table pairs each name with the cleaned path it must give, or
 * with nullopt when it must be refused. A second loop keeps the name good and varies the folder
 * instead.
 */
#include "platform/services/entry_path.h"

#include <gtest/gtest.h>

namespace frk {
namespace {

TEST(EntryPath, OnlyNamesThatStayBelowTheFolder) {
  using namespace std::string_literals;
  struct Case {
    std::string name;
    std::optional<std::string> inside;
  };
  const std::string folder = "packs/blue";
  // Going up is fine as long as it never passes the top: "packs/blue/../../packs" falls to depth 0
  // and is accepted, "packs/../../x" falls to -1 and is refused. "packs/bluer" shares the folder's
  // text but not its last component. The s suffix keeps the bytes after the NUL, which a plain
  // literal would cut off.
  const Case cases[] = {
      {"packs/blue/a.frm", "packs/blue/a.frm"},
      {"packs/blue/sub/a.frm", "packs/blue/sub/a.frm"},
      {"packs/blue/./a.frm", "packs/blue/a.frm"},
      {"packs//blue/a.frm", "packs/blue/a.frm"},
      {"packs/blue/x/../a.frm", "packs/blue/a.frm"},
      {"packs/red/../blue/a.frm", "packs/blue/a.frm"},
      {"./packs/blue/a.frm", "packs/blue/a.frm"},
      {"packs/blue/sub/", "packs/blue/sub"},
      {"packs/blue/", std::nullopt},  // the folder itself
      {"packs/blue", std::nullopt},
      {"packs/blue/..", std::nullopt},
      {"packs/blue/../red/a.frm", std::nullopt},
      {"packs/blue/../../packs/blue/a.frm", "packs/blue/a.frm"},
      {"../packs/blue/a.frm", std::nullopt},  // above the top, even if it came back
      {"packs/../../x/packs/blue/a.frm", std::nullopt},
      {"/packs/blue/a.frm", std::nullopt},
      {"packs/blue\\a.frm", std::nullopt},
      {"packs\\blue\\a.frm", std::nullopt},
      {"packs/blue/a.frm\0.txt"s, std::nullopt},
      {"packs/bluer/a.frm", std::nullopt},
      {"packs/red/a.frm", std::nullopt},
      {"a.frm", std::nullopt},
      {"", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(entryPathInside(c.name, folder), c.inside);
  }
  // An unusable folder matches nothing: "a/../.." goes down one and up two, ending above the top.
  for (const char* badFolder : {"", "/packs", "..", "a/../..", "a\\b"})
    EXPECT_EQ(entryPathInside("a/b/c", badFolder), std::nullopt);
}

}  // namespace
}  // namespace frk
