#pragma once
// Who a theme's thumbnail shows: two best friends, a couple, a kissing couple, an anime girl, a girl, a
// princess, a child, an animal or a pet. A built-in theme's cast follows the family of its row; a pack
// theme, which has no row here, takes its cast from a table of the packs' themes.

#include <optional>
#include <string_view>

#include "themes/theme_row.h"

namespace frk::artgen {

// Each cast also wears its own rim.
enum class Cast { BestFriends, Couple, KissingCouple, Anime, Girl, Princess, Kid, Animal, Pet };

Cast castOfFamily(theme::Family family);
// The packs' table alone; nullopt for an id it does not list.
std::optional<Cast> packCastOf(std::string_view themeId);
// The cast of a catalogue theme id (spelt as the catalogue spells it): its row's, else the packs' table's;
// nullopt for an id that neither knows.
std::optional<Cast> castOf(std::string_view themeId);

}  // namespace frk::artgen
