// The rules of a pack download that stand on their own: the percentage it shows, which archive entries
// are unpacked and where, and the URL a count document gives.
#include <gtest/gtest.h>

#include <string>

#include "packs/counter_request.h"
#include "packs/download_percent.h"
#include "packs/download_settings.h"
#include "packs/pack_entries.h"
#include "tests/support/deep_json.h"

using namespace frk;
using namespace frk::packs;

// A total of 0 gives 0 percent whatever was loaded, and a loaded count above the total is held at
// 100. The last row divides 2^62 - 1 by 2^63, a hair under a half, which rounds to 50; multiplying
// that count by 100 in 64 bits would wrap, so the calculation has to avoid it.
TEST(DownloadPercent, RoundsExactHalvesUpInWholeNumbers) {
  struct Case {
    std::uint64_t loaded, total;
    int percent;
  };
  // clang-format off
  const Case cases[] = {
      {1, 200, 1},        // 0.5 goes up
      {249, 1000, 25},    // 24.9
      {4, 1000, 0},       // 0.4
      {5, 1000, 1},       // 0.5
      {1000, 1000, 100},
      {0, 1000, 0},
      {0, 0, 0},          // nothing announced
      {500, 0, 0},
      {1200, 1000, 100},  // more than announced
      {1, 3, 33},
      {2, 3, 67},
      {(std::uint64_t(1) << 62) - 1, std::uint64_t(1) << 63, 50},
  };
  // clang-format on
  for (const Case& c : cases) EXPECT_EQ(downloadPercent(c.loaded, c.total), c.percent) << c.loaded << "/" << c.total;
}

// Each row pairs an archive entry with the bare file name it must give, or with nullptr when it
// must be refused. The path is judged after its empty, "." and ".." steps are resolved, so
// "velvoria_v2/x/../a.fmv" gives "a.fmv" while "velvoria_v2/x.fmv/../evil.sh" is judged as
// "evil.sh".
TEST(PackEntries, OnlyThemeMoviesRightInThePackFolderAreUnpacked) {
  const PackRow& second = kPacks[1];  // "velvoria_v2"
  struct Case {
    ZipEntry entry;
    const char* file;  // in the pack folder; nullptr: passed over
  };
  // An ordinary file of 10 declared bytes, with the folder and link flags off. The name comes in
  // as std::string because a C string would end at the embedded zero byte: "a.fmv", zero, ".txt"
  // would shrink to "a.fmv" and be accepted.
  auto file = [](std::string name) { return ZipEntry{std::move(name), 10, false, false}; };
  const Case cases[] = {
      {file("velvoria_v2/StrawberryDressup.fmv"), "StrawberryDressup.fmv"},
      {file("velvoria_v2/./sub/../StrawberryDressup.fmv"), "StrawberryDressup.fmv"},
      {file("velvoria_v2//a.fmv"), "a.fmv"},
      {file("velvoria_v2/x/../a.fmv"), "a.fmv"},
      {file("velvoria_v2/caf\xC3\xA9.fmv"), "caf\xC3\xA9.fmv"},
      {file("velvoria_v2//deep/a.fmv"), nullptr},  // in a folder below it
      {file("velvoria_v2/a.fmv/b.fmv"), nullptr},
      // The extension must end the name: what a name only holds it in is no movie.
      {file("velvoria_v2/a.fmv.txt"), nullptr},
      {file("velvoria_v2/notes.fmv.txt"), nullptr},
      {file("velvoria_v2/x.fmv/../evil.sh"), nullptr},
      {file("velvoria_v2/.fmv/../payload.exe"), nullptr},
      {file("velvoria_v2/.fmv"), nullptr},
      {file("velvoria_v2/a.FMV"), nullptr},
      {file("velvoria_v2/readme.txt"), nullptr},
      {file("velvoria_v2/picture.png"), nullptr},
      {ZipEntry{"velvoria_v2/", 0, true, false}, nullptr},
      {ZipEntry{"velvoria_v2/link.fmv", 10, false, true}, nullptr},
      {ZipEntry{"velvoria_v2/dir.fmv", 0, true, false}, nullptr},
      {ZipEntry{"velvoria_v2/fifo.fmv", 0, false, false, true}, nullptr},
      // Control characters never reach a file name.
      {file("velvoria_v2/new\nline.fmv"), nullptr},
      {file("velvoria_v2/tab\t.fmv"), nullptr},
      {file("velvoria_v2/\x1b[31mred.fmv"), nullptr},
      {file("velvoria_v2/del\x7f.fmv"), nullptr},
      {file("velvoria_v2/next\xC2\x85line.fmv"), nullptr},  // U+0085, a C1 control
      {file("velvoria_v2/../escaped.fmv"), nullptr},
      {file("velvoria_v2/../../escaped.fmv"), nullptr},
      {file("../velvoria_v2/a.fmv"), nullptr},
      {file("/velvoria_v2/a.fmv"), nullptr},
      {file("velvoria_v2\\a.fmv"), nullptr},
      {file("velvoria_v2/a\\..\\..\\b.fmv"), nullptr},
      {file(std::string("velvoria_v2/a.fmv") + '\0' + ".txt"), nullptr},
      {file(std::string("velvoria_v2/a") + '\0' + ".fmv"), nullptr},
      {file("rivizurezav_v1/teenpopdressup.fmv"), nullptr},  // another pack's folder
      {file("velvoria_v2.fmv"), nullptr},
      {file("velvoria_v2"), nullptr},
      {file("velvoria_v22/a.fmv"), nullptr},
      {file("a.fmv"), nullptr},
  };
  for (const Case& c : cases) {
    // Declared inside the loop, so that a reason left by an earlier row cannot satisfy the check
    // of a later one.
    std::string why;
    const auto got = entryInPack(c.entry, second, &why);
    if (c.file) {
      EXPECT_EQ(got, std::optional<std::string>(c.file)) << c.entry.name;
    } else {
      // A refusal needs both halves: no file name, and a reason the caller can report.
      EXPECT_EQ(got, std::nullopt) << c.entry.name;
      EXPECT_FALSE(why.empty()) << c.entry.name;
    }
  }
}

// The "counter" text is a prefix to which the file name is appended as it stands, so a missing
// final slash shows in the result. To count, the document must parse as an object holding a
// single, non-empty "counter" string that starts with http or https; otherwise there is no URL and
// a reason is given.
TEST(CounterDocument, GivesTheCounterTextFollowedByTheFileNameOrNothing) {
  const std::string file = "velvoria_z2_v1.zip";
  struct Case {
    std::string document;
    const char* url;  // nullptr: none, the fallback is used
  };
  // Arrays nested deeper than the parser accepts. The row that uses it also holds a good counter,
  // which shows that depth in an unrelated member spoils the whole document.
  const std::string deep = test::deepArraysText();
  const Case cases[] = {
      {R"({"counter": "http://packs.example.com/files/"})", "http://packs.example.com/files/velvoria_z2_v1.zip"},
      {R"({"counter": "https://cdn.example.com/v1/", "hits": 12})", "https://cdn.example.com/v1/velvoria_z2_v1.zip"},
      // No separator is added.
      {R"({"counter": "https://cdn.example.com/v1"})", "https://cdn.example.com/v1velvoria_z2_v1.zip"},
      {"<html><body>counter</body></html>", nullptr},
      {"", nullptr},
      {R"(["http://packs.example.com/"])", nullptr},
      {R"({"count": "http://packs.example.com/"})", nullptr},
      {R"({"counter": 12})", nullptr},
      {R"({"counter": null})", nullptr},
      {R"({"counter": ""})", nullptr},
      {R"({"counter": "file:///etc/"})", nullptr},
      {R"({"counter": "ftp://packs.example.com/"})", nullptr},
      {R"({"counter": "javascript:alert(1)//"})", nullptr},
      {R"({"counter": "http://packs.example.com/")", nullptr},  // cut short
      // Past the nesting bound, wherever it is; and a counter given twice is no answer either.
      {R"({"hits": )" + deep + R"(, "counter": "http://packs.example.com/"})", nullptr},
      {R"({"counter": "http://a.example.com/", "counter": "http://b.example.com/"})", nullptr},
  };
  for (const Case& c : cases) {
    std::string why;
    const auto got = archiveUrlFromCounter(c.document, file, &why);
    if (c.url) {
      EXPECT_EQ(got, std::optional<std::string>(c.url)) << c.document;
    } else {
      // The message shows only the first 80 characters, so that the deeply nested document does
      // not fill the test output.
      EXPECT_EQ(got, std::nullopt) << c.document.substr(0, 80);
      EXPECT_FALSE(why.empty()) << c.document.substr(0, 80);
    }
  }
}

// Joining must give one slash between endpoint and path whether or not the endpoint ends in one,
// since either form may stand in the settings.
TEST(DownloadSettings, CounterPathsJoinTheEndpointOnceAndDigestsAreHex) {
  EXPECT_EQ(counterUrl("http://127.0.0.1:8080", kCounterHitPath),
            "http://127.0.0.1:8080/frockora/download_counter.php");
  // The endpoint's own final slash is not doubled: the result has the same form as the one above.
  EXPECT_EQ(counterUrl("http://127.0.0.1:8080/", kCounterDocumentPath),
            "http://127.0.0.1:8080/frockora/download_count.json");
  EXPECT_TRUE(isSha256Hex(std::string(64, 'a')));
  // Upper-case digits are accepted too, so a comparison with a computed digest has to allow for
  // either case.
  EXPECT_TRUE(isSha256Hex("3D7B6D4B5307911B8135206F1334C5DA1B7E278406BC7FF7DDA6778747F0F88F"));
  // One digit short of 64 is refused, and so is a full-length text with a letter past "f" below.
  EXPECT_FALSE(isSha256Hex(std::string(63, 'a')));
  EXPECT_FALSE(isSha256Hex(std::string(64, 'g')));
  EXPECT_FALSE(isSha256Hex(""));
}
