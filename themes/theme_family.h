#pragma once
// The families of theme rows.

namespace frk::theme {

// The family of movies a row belongs to: the built-in ones, and the first pack's, whose movies bind rows
// too. The catalogue gives each theme's, and its row takes it from there. It decides nothing in the
// runtime; the stand-in art takes its figures and look from it.
enum class Family {
  None,  // a row made outside the registry (a test movie); in the catalogue: a theme without a row
  BestFriends,
  KissingCouple,
  Anime,
  Couple,
  Girls2,
  Girls3,
  Girls,
  Princess,
  Kids,
  Animal,
  Pets,
  Teen,  // the first theme pack's rows: their movies travel in the pack
};

}  // namespace frk::theme
