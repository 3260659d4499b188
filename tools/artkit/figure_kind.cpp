/*
 * Converts figure kinds to words and back by searching a single table, and sorts kinds into groups
 * by comparing enumerators.
 */
#include "tools/artkit/figure_kind.h"

#include <array>
#include <utility>

namespace frk::art {

namespace {
// clang-format off
constexpr std::array<std::pair<FigureKind, const char*>, 15> kNames = {{
    {FigureKind::Girl, "girl"},         {FigureKind::Boy, "boy"},       {FigureKind::KidGirl, "kidgirl"},
    {FigureKind::KidBoy, "kidboy"},     {FigureKind::Baby, "baby"},     {FigureKind::Elephant, "elephant"},
    {FigureKind::Monkey, "monkey"},     {FigureKind::Rabbit, "rabbit"}, {FigureKind::Squirrel, "squirrel"},
    {FigureKind::Bear, "bear"},         {FigureKind::Cat, "cat"},       {FigureKind::Dog, "dog"},
    {FigureKind::Pony, "pony"},         {FigureKind::Cow, "cow"},       {FigureKind::Panda, "panda"},
}};
// clang-format on
}  // namespace

// Relies on the enumerators' order: people must stay before Elephant and animals from it onwards.
bool isAnimal(FigureKind k) { return int(k) >= int(FigureKind::Elephant); }
bool isBoyish(FigureKind k) { return k == FigureKind::Boy || k == FigureKind::KidBoy; }
// Also true for animals, so callers that mean human children must rule out animals first.
bool isChild(FigureKind k) { return k != FigureKind::Girl && k != FigureKind::Boy; }

std::optional<FigureKind> figureKindFromWord(std::string_view word) {
  for (const auto& [k, n] : kNames)
    if (word == n) return k;
  return std::nullopt;
}

const char* figureKindName(FigureKind k) {
  for (const auto& [kind, n] : kNames)
    if (kind == k) return n;
  // Reached for a value outside the table; callers get a usable word, not null.
  return "girl";
}

}  // namespace frk::art
