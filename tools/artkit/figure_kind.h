#pragma once
// The kinds of figure the stand-in art can draw, and what sets them apart.

#include <optional>
#include <string_view>

namespace frk::art {

enum class FigureKind {
  Girl,
  Boy,
  KidGirl,
  KidBoy,
  Baby,
  // Standing animal friends that wear clothes like the children do.
  Elephant,
  Monkey,
  Rabbit,
  Squirrel,
  Bear,
  // Pets, drawn standing up too so that every item has a place to go.
  Cat,
  Dog,
  Pony,
  Cow,
  Panda,
};

bool isAnimal(FigureKind k);
bool isBoyish(FigureKind k);  // boy, kid boy
bool isChild(FigureKind k);   // kids and babies, whose bodies are rounder
// "girl", "kidboy", "elephant"... (the enumerator in lower case); nullopt for other words.
std::optional<FigureKind> figureKindFromWord(std::string_view word);
const char* figureKindName(FigureKind k);

}  // namespace frk::art
