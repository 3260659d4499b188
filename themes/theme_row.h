#pragma once
// The data one built-in theme movie adds to the dress-up runtime: its categories and item lists, its
// button columns, coupling between categories and a few switches. Rows are plain tables; the runtime in
// theme_runtime/ is the only code that acts on them.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "themes/movie_contract.h"
#include "themes/theme_catalogue.h"
#include "themes/theme_family.h"

namespace frk::theme {

// A coupling step hides or shows the entry at another category's current item index; it never moves
// that index. It runs before or after the handler's own cycle step.
struct CouplingStep {
  enum class When { Before, After };
  enum class Action { Hide, Show };
  When when;
  Action action;
  std::string category;  // the other category's word
};

struct Category {
  std::string word;                // "hair"; names the handler <prefix>_chg<word>
  std::string button;              // the root child that cycles it; movie::categoryButton(word) in every movie
  std::vector<std::string> items;  // child names of zoomall in cycle order
  std::vector<CouplingStep> coupling;
};

enum class Layout {
  Columns,    // each column is a list laid out top-down
  RowPaired,  // categories 1-6 on the left, the rest on the right at the height of their row's left button
  None,       // the editor's places are kept (the legacy movie)
};

struct ThemeRow {
  std::string prefix;     // begins every member name of the movie; the row's key
  std::string themeId;    // catalogue theme id and movie file stem; empty when no entry opens the movie
  std::string movieFile;  // movie file stem (the theme id, or a name of its own)
  Family family = Family::None;
  std::vector<Category> categories;     // in category order
  std::vector<std::string> leftColumn;  // category buttons, top to bottom
  std::vector<std::string> rightColumn;
  std::vector<std::string> blanks;          // entries naming children without art
  std::vector<std::string> startLookHides;  // category words whose first entry is hidden after the start look
  Layout layout = Layout::Columns;
  double fitFactor = 1.0;
  bool timelineStop = false;
  std::string saveButton = movie::kSaveButton;
  int figures = 1;  // how many figures the stand-in art draws
  // The legacy movie keeps only lists, counters, start look and cycling: no fit, layout, gestures or save.
  bool legacy = false;

  int categoryIndex(const std::string& word) const;
};

// Which movie a row is for. A catalogue theme is named by its id alone, looked up when the rows are
// compiled: an id the catalogue lacks, or one of a theme without a row, does not build. The row takes its
// family from the catalogue, and its movie file is the id. A movie no entry opens is named by its file and
// family instead.
struct RowKey {
  consteval RowKey(const char* themeId) : themeId(themeId), movieFile(themeId), family(listedTheme(themeId).family) {
    if (family == Family::None) themeIdWithoutARow();
  }
  static constexpr RowKey unlisted(std::string_view movieFile, Family family) { return RowKey(movieFile, family); }

  std::string_view themeId;  // empty: no entry opens the movie
  std::string_view movieFile;
  Family family;

 private:
  constexpr RowKey(std::string_view movieFile, Family family) : movieFile(movieFile), family(family) {}
  // Not constexpr on purpose: reaching it at compile time is the build error.
  static void themeIdWithoutARow() {}
};

// A row with its prefix, theme id, movie file and family set, and nothing else yet.
ThemeRow keyedRow(std::string prefix, RowKey key);

// "hair", 1, 8 -> hair1 ... hair8
std::vector<std::string> run(const std::string& word, int from, int to);
// run() followed by extra entries (a blank item, say).
std::vector<std::string> runThen(const std::string& word, int from, int to, std::vector<std::string> tail);
// A plain category: button "btn" + word, items word1..wordN.
Category plain(const std::string& word, int count);
// A category with a list of its own (one that starts elsewhere than 1, or ends on a blank): button
// "btn" + word.
Category listed(const std::string& word, std::vector<std::string> items);
// A row whose button columns follow category order: the first leftCount buttons on the left, the rest
// on the right.
ThemeRow orderedRow(std::string prefix, RowKey key, std::vector<Category> categories, std::size_t leftCount);

}  // namespace frk::theme
