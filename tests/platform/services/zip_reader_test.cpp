/*
 * Builds small archives with the fixture, often patches single bytes of them, and checks what
 * ZipReader lists, reads and refuses. Damage falls in two groups: an archive that contradicts
 * itself does not open, while a bad entry in a sound listing fails only when it is read and leaves
 * its neighbours readable. Many tests run both from a file and from bytes in memory, so patched
 * bytes have to be written back to the file first. Refusals are matched by a fragment of their
 * message.
 */
#include "platform/services/zip_reader.h"
#include "platform/loop/trace.h"

#include <gtest/gtest.h>

#include <functional>

#include "tests/support/temp_dir.h"
#include "tests/support/zip_fixture.h"

namespace frk::test {
namespace {

// 1 MiB, well above the roughly 119 kB of bigText(), so a refusal under this cap has another cause
// than size.
constexpr std::uint64_t kCap = 1 << 20;

std::string text(const std::vector<std::uint8_t>& b) { return {b.begin(), b.end()}; }

// Numbered lines deflate well yet differ from each other, which gives an entry whose stored size
// is far from its real one.
std::string bigText() {
  std::string s;
  for (int i = 0; i < 4000; ++i) s += "line " + std::to_string(i) + " of a movie-ish file\n";
  return s;
}

class ZipReaderTest : public ::testing::Test {
 protected:
  std::filesystem::path file() const { return dir_ / "a.zip"; }
  // Opens the archive from file() and from `bytes` (the same archive), and hands each reader to `check`.
  void fromFileAndBytes(const std::vector<std::uint8_t>& bytes, const std::function<void(ZipReader&)>& check) {
    // A failed ASSERT leaves only this helper, not the calling test; it does keep `check` from
    // being handed a null reader.
    for (const bool fromFile : {true, false}) {
      SCOPED_TRACE(fromFile ? "file" : "bytes");
      std::string error;
      auto zip = fromFile ? ZipReader::openFile(file(), trace_, &error) : ZipReader::openBytes(bytes, trace_, &error);
      ASSERT_TRUE(zip) << error;
      check(*zip);
    }
  }
  TempDir dir_;
  Trace trace_;
};

TEST_F(ZipReaderTest, ListsAndReadsEntriesFromAFileOrFromBytes) {
  const std::string big = bigText();
  // The order of the items is the order of the indexes used below: folder 0, big file 1, empty
  // file 2, link 3.
  const auto bytes = makeZip(file(), {{"pack/", "", ZipItem::Folder},
                                      {"pack/one.frm", big},
                                      {"pack/empty.txt", ""},
                                      {"pack/link", "../../etc/passwd", ZipItem::Link}});
  ASSERT_FALSE(bytes.empty());
  fromFileAndBytes(bytes, [&](ZipReader& zip) {
    std::string error;
    const auto& e = zip.entries();
    ASSERT_EQ(e.size(), 4u);
    EXPECT_EQ(e[0].name, "pack/");
    EXPECT_TRUE(e[0].directory);
    EXPECT_EQ(e[1].name, "pack/one.frm");
    EXPECT_EQ(e[1].size, big.size());
    EXPECT_FALSE(e[1].directory || e[1].symlink);
    EXPECT_EQ(e[2].size, 0u);
    EXPECT_TRUE(e[3].symlink);
    EXPECT_FALSE(e[3].directory);

    auto one = zip.read(1, kCap, &error);
    ASSERT_TRUE(one) << error;
    EXPECT_EQ(text(*one), big);
    // An empty entry reads as a present but empty vector, which differs from the nullopt of a
    // refusal.
    auto empty = zip.read(2, kCap);
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->empty());
  });
}

TEST_F(ZipReaderTest, RefusesFoldersLinksMissingEntriesAndSizesBeyondTheCap) {
  const std::string big = bigText();
  makeZip(file(), {{"d/", "", ZipItem::Folder}, {"d/big", big}, {"d/l", "x", ZipItem::Link}});
  auto zip = ZipReader::openFile(file(), trace_);
  ASSERT_TRUE(zip);
  struct Case {
    std::size_t index;
    std::uint64_t cap;
    const char* why;
  };
  // Index 3 is one past the last of the three entries. The last case asks for the big file with a
  // cap one byte short of its size.
  for (const Case& c : {Case{0, kCap, "is a folder"}, Case{2, kCap, "is a symbolic link"}, Case{3, kCap, "no entry 3"},
                        Case{1, big.size() - 1, "beyond the limit"}}) {
    SCOPED_TRACE(c.why);
    std::string error;
    EXPECT_FALSE(zip->read(c.index, c.cap, &error));
    EXPECT_NE(error.find(c.why), std::string::npos) << error;
  }
  // Reading the same entry again after the refusals also shows that a failed read does not spoil
  // the reader.
  EXPECT_TRUE(zip->read(1, big.size()));  // exactly at the cap is fine
}

TEST_F(ZipReaderTest, AForgedOrCorruptEntryNeverReads) {
  const std::string big = bigText();
  const auto good = makeZip(file(), {{"p/a", big}, {"p/b", "second"}});
  struct Case {
    const char* what;
    std::function<bool(std::vector<std::uint8_t>&)> spoil;
    const char* why;
  };
  // The first two cases change only the declared size, so the data still inflates to all of
  // bigText(): more than 100 bytes in one, 100 bytes short of the claim in the other.
  const Case cases[] = {
      {"declared smaller than it inflates to", [&](auto& z) { return forgeDeclaredSize(z, "p/a", 100); },
       "holds more than the declared 100 bytes"},
      {"declared larger than it inflates to", [&](auto& z) { return forgeDeclaredSize(z, "p/a", big.size() + 100); },
       "fewer than the declared"},
      {"compressed bytes changed",
       [&](auto& z) {
         // The local header has 30 fixed bytes, then the 3 of the name "p/a"; an eighth of the
         // archive further on lies in the deflated data.
         z[30 + 3 + z.size() / 8] ^= 0x55;  // inside the first entry's data
         return true;
       },
       "entry \"p/a\""},
      // In plain words, not libzip's.
      {"a checksum that does not match",
       [&](auto& z) {
         // The CRC-32 sits at offset 14 of a local header and 16 of a central one. Both copies
         // change alike, so the headers still agree and the mismatch appears only against the
         // data.
         return patchHeadersOf(z, "p/a", [&](std::size_t at, bool local) { z[at + (local ? 14 : 16)] ^= 1; });
       },
       "does not match its checksum"},
      {"a compression method nobody knows",
       [&](auto& z) {
         // The method field is at offset 8 locally and 10 centrally; again both are changed, so
         // that the archive still opens.
         return patchHeadersOf(z, "p/a", [&](std::size_t at, bool local) { z[at + (local ? 8 : 10)] = 77; });
       },
       "compressed by a method that cannot be read"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case spoils its own copy; otherwise the damage would add up from case to case.
    auto bytes = good;
    ASSERT_TRUE(c.spoil(bytes));
    std::string error;
    auto zip = ZipReader::openBytes(bytes, trace_, &error);
    ASSERT_TRUE(zip) << error;  // the listing is still there; the entry is what fails
    EXPECT_FALSE(zip->read(0, kCap, &error));
    EXPECT_NE(error.find(c.why), std::string::npos) << error;
    auto second = zip->read(1, kCap);  // the others stay readable
    ASSERT_TRUE(second);
    EXPECT_EQ(text(*second), "second");
  }
}

TEST_F(ZipReaderTest, ANulByteInANameIsKeptAndItsEntryNeverReads) {
  // libzip alone turns the NUL into a space. The comment is made to hold what looks like an end record
  // nearer the end than the real one.
  const std::string comment = "PK56" + std::string(40, 'x');
  auto bytes =
      makeZip(file(), {{"p/extraX.fmv", "hidden"}, {"p/with space.fmv", "spaced"}, {"p/b", "second"}}, comment);
  ASSERT_GT(bytes.size(), comment.size());
  // The archive comment is the last thing in the file, so its start is found by counting back 44
  // bytes from the end; offsets 2 and 3 are the placeholders.
  bytes[bytes.size() - comment.size() + 2] = 5;
  bytes[bytes.size() - comment.size() + 3] = 6;
  // Index 7 is the 'X' of "p/extraX.fmv". Replacing a byte keeps the name's length, so no other
  // offset in the archive moves.
  ASSERT_TRUE(forgeNameByte(bytes, "p/extraX.fmv", 7, '\0'));
  // The helper opens file() as well as the bytes, and file() still holds the archive from before
  // the patches.
  ASSERT_TRUE(writeFileAtomic(file(), bytes));
  fromFileAndBytes(bytes, [&](ZipReader& zip) {
    std::string error;
    const auto& e = zip.entries();
    ASSERT_EQ(e.size(), 3u);
    // The length 12 is needed: built from the literal alone, the string would end at the NUL as
    // "p/extra".
    EXPECT_EQ(e[0].name, std::string("p/extra\0.fmv", 12));
    EXPECT_FALSE(zip.read(0, kCap, &error));
    EXPECT_NE(error.find("NUL byte"), std::string::npos) << error;
    EXPECT_EQ(e[1].name, "p/with space.fmv");  // a stored space stays one
    EXPECT_EQ(text(zip.read(1, kCap).value_or(std::vector<std::uint8_t>{})), "spaced");
    EXPECT_EQ(text(zip.read(2, kCap).value_or(std::vector<std::uint8_t>{})), "second");
  });
}

TEST_F(ZipReaderTest, OtherControlBytesAreListedAsStoredAndSpecialFilesAsSuch) {
  // libzip would take a name with an escape for CP437 and list it with a pictograph.
  auto bytes = makeZip(file(), {{"p/E[2J.fmv", "x"}, {"p/new\nline", "y"}, {"p/fifo", "", ZipItem::Fifo}});
  // Index 2 is the 'E', which becomes an escape byte, so the name holds a terminal's clear-screen
  // sequence.
  ASSERT_TRUE(forgeNameByte(bytes, "p/E[2J.fmv", 2, '\x1b'));
  ASSERT_TRUE(writeFileAtomic(file(), bytes));
  fromFileAndBytes(bytes, [&](ZipReader& zip) {
    const auto& e = zip.entries();
    ASSERT_EQ(e.size(), 3u);
    EXPECT_EQ(e[0].name, "p/\x1b[2J.fmv");
    EXPECT_EQ(e[1].name, "p/new\nline");
    EXPECT_TRUE(e[2].special);
    EXPECT_FALSE(e[0].special || e[1].special || e[2].directory || e[2].symlink);
    // Unlike a NUL, an escape byte in the name does not stop the entry from being read.
    EXPECT_EQ(text(zip.read(0, kCap).value_or(std::vector<std::uint8_t>{})), "x");
  });
}

TEST_F(ZipReaderTest, AnArchiveThatDoesNotOpenIsToldInPlainWords) {
  const auto good = makeZip(file(), {{"p/a", "first"}, {"p/b", "second"}});
  struct Case {
    const char* what;
    std::function<bool(std::vector<std::uint8_t>&)> spoil;
    const char* why;
  };
  // Turning the 'b' of "p/b" into 'a' yields two entries "p/a". 0xFFFFFFFF in a 32-bit size field
  // is the ZIP format's mark for a size kept in the ZIP64 extra field, which these entries lack.
  const Case cases[] = {
      {"two entries of one name", [](auto& z) { return forgeNameByte(z, "p/b", 2, 'a'); },
       "two of its entries have the same name"},
      {"a ZIP64 size without its ZIP64 field", [](auto& z) { return forgeDeclaredSize(z, "p/a", 0xFFFFFFFF); },
       "marked as held in a ZIP64 field that the entry does not have"},
      {"a local header that names another entry",
       [](auto& z) {
         // Offset 30 follows the fixed part of the first local header. Its name becomes "q/a"
         // while the central directory still says "p/a".
         z[30] = 'q';  // the first local header's name
         return true;
       },
       "contradicts itself"},
      {"no end record",
       [](auto& z) {
         // Without an archive comment the end record is exactly 22 bytes, so this cuts off that
         // record and nothing else.
         z.resize(z.size() - 22);
         return true;
       },
       "not a zip archive"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto bytes = good;
    ASSERT_TRUE(c.spoil(bytes));
    ASSERT_TRUE(writeFileAtomic(file(), bytes));
    for (const bool fromFile : {true, false}) {
      std::string error;
      EXPECT_FALSE(fromFile ? ZipReader::openFile(file(), trace_, &error)
                            : ZipReader::openBytes(bytes, trace_, &error));
      EXPECT_NE(error.find(c.why), std::string::npos) << error;
      // The message has to be the reader's own wording, so none of the listed libzip phrases may
      // occur in it.
      for (const char* libzipWords : kLibzipWords) EXPECT_EQ(error.find(libzipWords), std::string::npos) << error;
    }
  }
}

TEST_F(ZipReaderTest, ANulByteIsFoundThroughAZip64EndRecordToo) {
  auto plain = makeZip(file(), {{"p/a", "first"}, {"p/nulX", "hidden"}});
  // Index 5 is the 'X' of "p/nulX". The patch comes before withZip64End, so the archive built from
  // it carries the NUL already.
  ASSERT_TRUE(forgeNameByte(plain, "p/nulX", 5, '\0'));
  const auto bytes = withZip64End(plain);
  ASSERT_FALSE(bytes.empty());
  std::string error;
  auto zip = ZipReader::openBytes(bytes, trace_, &error);
  ASSERT_TRUE(zip) << error;
  ASSERT_EQ(zip->entries().size(), 2u);
  EXPECT_EQ(zip->entries()[1].name, std::string("p/nul\0", 6));
  EXPECT_EQ(text(zip->read(0, kCap).value_or(std::vector<std::uint8_t>{})), "first");
  EXPECT_FALSE(zip->read(1, kCap));
}

TEST_F(ZipReaderTest, ANameFromAUnicodePathFieldIsListedAndReads) {
  // The fourth member is the name for the Unicode path field: the header says "p/caf?.fmv", the
  // field holds the same name with an e-acute in UTF-8, and the field's name is the one listed.
  const auto bytes = makeZip(file(), {{"p/caf?.fmv", "coffee", ZipItem::File, "p/caf\xC3\xA9.fmv"}});
  std::string error;
  auto zip = ZipReader::openBytes(bytes, trace_, &error);
  ASSERT_TRUE(zip) << error;
  EXPECT_EQ(zip->entries().at(0).name, "p/caf\xC3\xA9.fmv");
  EXPECT_EQ(text(zip->read(0, kCap).value_or(std::vector<std::uint8_t>{})), "coffee");
}

TEST_F(ZipReaderTest, WhatIsNotAZipDoesNotOpen) {
  writeText(dir_ / "empty.zip", "");
  writeText(dir_ / "text.zip", "just some text, not an archive");
  for (const char* name : {"empty.zip", "text.zip", "missing.zip"}) {
    SCOPED_TRACE(name);
    std::string error;
    EXPECT_FALSE(ZipReader::openFile(dir_ / name, trace_, &error));
    // The message names the file, so someone opening several archives can tell which one failed.
    EXPECT_NE(error.find(name), std::string::npos) << error;
  }
  std::string error;
  EXPECT_FALSE(ZipReader::openBytes({}, trace_, &error));
  // These bytes begin with a local header's signature but stop after six, so a right start alone
  // is not enough.
  EXPECT_FALSE(ZipReader::openBytes({'P', 'K', 3, 4, 0, 0}, trace_, &error));
  EXPECT_FALSE(error.empty());
}

TEST_F(ZipReaderTest, EntriesStayReadableAfterTheFileIsDeleted) {
  makeZip(file(), {{"p/a", "kept"}});
  auto zip = ZipReader::openFile(file(), trace_);
  ASSERT_TRUE(zip);
  // The removal falls between open and read, so the read cannot depend on opening the path again.
  std::filesystem::remove(file());
  auto a = zip->read(0, kCap);
  ASSERT_TRUE(a);
  EXPECT_EQ(text(*a), "kept");
}

}  // namespace
}  // namespace frk::test
