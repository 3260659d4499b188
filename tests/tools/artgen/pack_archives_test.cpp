// The generated pack archives: their entries, the same bytes from every generation, and the movies they
// carry against the rigging tables.
#include <gtest/gtest.h>

#include <zip.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "platform/display/text_measurer.h"
#include "platform/loop/trace.h"
#include "platform/movie/logic_registry.h"
#include "platform/movie/movie.h"
#include "platform/movie/movie_file.h"
#include "shell/data/theme_catalogue.h"
#include "tests/packs/pack_rig.h"
#include "tests/support/installed_packs.h"
#include "tests/support/scratch_dir.h"

using namespace frk;
using namespace frk::packs;
namespace fs = std::filesystem;

namespace {

// A file that cannot be opened reads as an empty string, without an error, so callers must check
// the size before they compare contents.
std::string readAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

fs::path freshDir(const std::string& tag) { return frk::testing::scratchDir(tag); }

struct EntryInfo {
  std::string name;
  zip_uint16_t method;
};

// Lists the entries in the archive's own index order. A failed open is recorded as a test failure
// and gives an empty list, which the caller's count check then stops on.
std::vector<EntryInfo> entriesOf(const fs::path& archive) {
  int err = 0;
  zip_t* za = zip_open(archive.c_str(), ZIP_RDONLY, &err);
  EXPECT_NE(za, nullptr) << archive;
  std::vector<EntryInfo> out;
  if (!za) return out;
  for (zip_int64_t i = 0; i < zip_get_num_entries(za, 0); ++i) {
    zip_stat_t st;
    zip_stat_index(za, zip_uint64_t(i), 0, &st);
    // The name is copied into a string here because libzip's pointer is good only while the
    // archive is open.
    out.push_back({st.name, st.comp_method});
  }
  // Closes the archive without writing anything back.
  zip_discard(za);
  return out;
}

}  // namespace

TEST(PackArchives, EachHoldsItsFolderThenEveryThemeOfItsRangeInCatalogueOrder) {
  const auto& ids = catalogue::themeIds();
  for (const PackRow& pack : kPacks) {
    SCOPED_TRACE(pack.serverFile);
    const auto entries = entriesOf(packs_test::archivePath(pack));
    // The extra one is the folder's own entry. This must hold before the indexing below, which
    // would otherwise run past the end.
    ASSERT_EQ(entries.size(), std::size_t(pack.themes) + 1);
    EXPECT_EQ(entries[0].name, std::string(pack.folder) + "/");
    for (int i = pack.firstIndex; i <= pack.lastIndex; ++i) {
      // Entry 0 is the folder, so themes start at 1: in a pack whose first index is 10, theme 12
      // is entry 3.
      const EntryInfo& e = entries[std::size_t(i - pack.firstIndex) + 1];
      EXPECT_EQ(e.name, std::string(pack.folder) + "/" + std::string(ids[std::size_t(i)]) + kMovieExtension);
      EXPECT_EQ(e.method, ZIP_CM_DEFLATE) << e.name;
    }
  }
}

TEST(PackArchives, TwoGenerationsWriteTheSameBytes) {
  const fs::path a = freshDir("artgen"), b = freshDir("artgen");
  // Each generation is a process of its own, so bytes that depend on the state of one run would
  // show up as a difference.
  for (const auto& out : {a, b})
    ASSERT_EQ(std::system((std::string(FRK_ARTGEN) + " --out " + out.string() + " >/dev/null").c_str()), 0);
  for (const PackRow& pack : kPacks) {
    const std::string built = readAll(packs_test::archivePath(pack));
    // Rules out a missing or unreadable archive, since empty strings would compare equal to each
    // other.
    ASSERT_GT(built.size(), 1000u) << pack.serverFile;
    // Comparing inside EXPECT_TRUE keeps a mismatch from printing whole archives, as EXPECT_EQ
    // would.
    EXPECT_TRUE(readAll(a / "packs" / std::string(pack.serverFile)) == built) << pack.serverFile;
    EXPECT_TRUE(readAll(b / "packs" / std::string(pack.serverFile)) == built) << pack.serverFile;
  }
  fs::remove_all(a);
  fs::remove_all(b);
}

// The parameter is an index into the rigging tables.
class RiggedPackMovie : public ::testing::TestWithParam<std::size_t> {};

TEST_P(RiggedPackMovie, IsArtOnlyAndHoldsEveryNameItsTableGives) {
  const RigTable& t = riggingTables().at(GetParam());
  LogicRegistry none;
  Trace trace;
  std::string error;
  auto movie =
      loadMovieFile(packs_test::installedMovie(t.themeId).string(), {none, TextMeasurer::rough(), trace}, &error);
  ASSERT_NE(movie, nullptr) << error;
  EXPECT_EQ(movie->className(), "");
  ClipPtr root = movie->root();
  auto stage = root->child<Container>("zoomall");
  ASSERT_NE(stage, nullptr);
  // Drawn from the movie's origin at the design size, so the cover fit covers every screen.
  EXPECT_EQ(stage->getBounds(root.get()), (Rect{0, 0, 1080, 1920}));
  for (const auto* column : {&t.left, &t.right})
    for (const auto& b : *column) {
      EXPECT_NE(root->childByName(b.name), nullptr) << b.name;
      for (const auto& l : b.lists)
        for (const auto& name : l.items) {
          // Counted by hand because a lookup by name returns a single child and would not reveal a
          // second one of the same name.
          std::size_t n = 0;
          for (const auto& c : stage->children()) n += c->name() == name;
          ASSERT_EQ(n, 1u) << name;
          // Checks both directions: a blank must be on the stage yet have no bounds, and any other
          // item must have some.
          EXPECT_EQ(stage->childByName(name)->boundsIn(stage.get()).has_value(), !packs_test::isBlank(name)) << name;
        }
    }
  for (const char* name : {"btnhide", "btnshow", "btnsave", "savingView", "savingLabel"})
    EXPECT_NE(root->childByName(name), nullptr) << name;
  EXPECT_FALSE(root->childByName("savingView")->visible());
  EXPECT_FALSE(root->childByName("savingLabel")->visible());
}

// The range leaves out its end, so three tables give 0, 1 and 2. Each test is named after its
// theme id, so ids must be unique and valid as test names.
INSTANTIATE_TEST_SUITE_P(Tables, RiggedPackMovie, ::testing::Range<std::size_t>(0, riggingTables().size()),
                         [](const auto& info) { return riggingTables().at(info.param).themeId; });
