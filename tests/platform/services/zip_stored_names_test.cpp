// What the end records of an archive declare, read before libzip reads the archive: the largest count
// and directory of any record it would try, a ZIP64 one and look-alikes in a comment included.
#include "platform/services/zip_stored_names.h"

#include <gtest/gtest.h>

#include "tests/support/temp_dir.h"
#include "tests/support/zip_fixture.h"

namespace frk::test {
namespace {

std::optional<DeclaredDirectory> declared(const std::vector<std::uint8_t>& zip) {
  return declaredDirectory(std::span<const std::uint8_t>(zip));
}

TEST(DeclaredDirectory, IsTheLargestOfWhatEveryEndRecordDeclares) {
  TempDir dir;
  const auto plain = makeZip(dir / "a.zip", {{"p/a", "first"}, {"p/b", "second"}});
  const auto got = declared(plain);
  ASSERT_TRUE(got);
  EXPECT_EQ(got->entries, 2u);
  EXPECT_EQ(got->bytes, 2 * (46 + 3u));

  auto zip64 = withZip64End(plain);
  ASSERT_TRUE(forgeZip64Entries(zip64, 500000));
  ASSERT_TRUE(declared(zip64));
  EXPECT_EQ(declared(zip64)->entries, 500000u);  // not the end record's "see the ZIP64 record"

  // A comment that holds what looks like an end record declaring more.
  std::string comment = "PK56" + std::string(18, '\0');
  comment[2] = 5, comment[3] = 6;
  comment[10] = char(0x30), comment[11] = char(0x75);  // 30000 entries
  comment[12] = 1, comment[15] = 1;                    // a directory of 16 MiB and a byte
  auto withLookAlike = makeZip(dir / "b.zip", {{"p/a", "first"}}, "x");
  ASSERT_FALSE(withLookAlike.empty());
  withLookAlike.pop_back();  // the comment "x", given the look-alike's length instead
  withLookAlike[withLookAlike.size() - 2] = std::uint8_t(comment.size());
  withLookAlike.insert(withLookAlike.end(), comment.begin(), comment.end());
  const auto both = declared(withLookAlike);
  ASSERT_TRUE(both);
  EXPECT_EQ(both->entries, 30000u);
  EXPECT_EQ(both->bytes, (1u << 24) + 1);

  EXPECT_FALSE(declared(std::vector<std::uint8_t>(100, 'z')));
  EXPECT_FALSE(declared({}));
  // From a file, the same.
  ASSERT_TRUE(writeFileAtomic(dir / "c.zip", withLookAlike));
  const auto fromFile = declaredDirectory(dir / "c.zip");
  ASSERT_TRUE(fromFile);
  EXPECT_EQ(fromFile->entries, 30000u);
  EXPECT_FALSE(declaredDirectory(dir / "missing.zip"));
}

}  // namespace
}  // namespace frk::test
