#pragma once
// Shorthands the rigging table files are written in.

#include <initializer_list>
#include <string_view>
#include <utility>

#include "packs/rigging_table.h"
#include "themes/theme_catalogue.h"
#include "themes/theme_row.h"

namespace frk::packs::build {

using Names = std::vector<std::string>;
using Buttons = std::vector<RigButton>;
using theme::run;
using theme::runThen;

inline Names seq(std::initializer_list<Names> parts) {
  Names out;
  for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

// A button that cycles a list of its own.
inline RigButton cycle(std::string button, std::string word, Names items) {
  return {std::move(button), Handler::ChangeImg, {{std::move(word), Role::Own, std::move(items)}}};
}
// The same over a list that also sits in a shared field, where another handler reaches it.
inline RigButton cycleInto(std::string button, std::string word, Role role, Names items) {
  return {std::move(button), Handler::ChangeImg, {{std::move(word), role, std::move(items)}}};
}
// A button whose handler reads shared lists; its own list goes into the shared field `role`.
inline RigButton shared(std::string button, Handler handler, std::string word, Role role, Names items) {
  return {std::move(button), handler, {{std::move(word), role, std::move(items)}}};
}
// Outfit pairs: garments and their sleeves, matched by position.
inline RigButton girlPair(std::string button, std::string word, Names garments, Names sleeves) {
  return {std::move(button),
          Handler::ChangeGirlDress,
          {{std::move(word), Role::GirlDress, std::move(garments)},
           {"sleeves", Role::GirlDressSlives, std::move(sleeves)}}};
}
inline RigButton boyPair(std::string button, std::string word, Names garments, Names sleeves) {
  return {
      std::move(button),
      Handler::ChangeBoyDress,
      {{std::move(word), Role::BoyDress, std::move(garments)}, {"sleeves", Role::BoyDressSlives, std::move(sleeves)}}};
}

// The theme a table rigs, named by its id alone and looked up when the tables are compiled: an id the
// catalogue lacks, or one of a theme whose movie binds a row (and so wires itself), does not build.
struct RiggedId {
  consteval RiggedId(const char* themeId) : themeId(themeId) {
    if (theme::listedTheme(themeId).family != theme::Family::None) themeIdOfAMovieThatWiresItself();
  }
  std::string_view themeId;

 private:
  // Not constexpr on purpose: reaching it at compile time is the build error.
  static void themeIdOfAMovieThatWiresItself() {}
};

inline RigTable table(RiggedId id, std::string entry, Buttons left, Buttons right) {
  RigTable t;
  t.themeId = id.themeId;
  t.entry = std::move(entry);
  t.left = std::move(left);
  t.right = std::move(right);
  return t;
}

// Every table of a family file, with its family and (unless a table sets its own) the cast.
inline std::vector<RigTable> family(Family f, const std::vector<Figure>& cast, std::vector<RigTable> tables) {
  for (auto& t : tables) {
    t.family = f;
    if (t.cast.empty()) t.cast = cast;
  }
  return tables;
}

}  // namespace frk::packs::build
