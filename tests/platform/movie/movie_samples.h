#pragma once
// Shared by the movie tests: a movie that uses every field the format stores, a tree comparison that
// names the first difference, and small helpers.

#include <filesystem>
#include <string>

#include "platform/display/clip.h"
#include "platform/movie/movie_file.h"
#include "tests/support/text_file.h"

namespace frk::test {

// Every node type, paint kind, path op, text and timeline field set away from its default. With
// `instances` the root places the "Dress" symbol through a SymbolInstance; without, through an
// expanded copy (what reading the first gives back).
MovieFile richMovie(bool instances);

// Empty when `read`, read back from a movie file, holds what `authored` held, each number as the writer
// stores it (rounded to its field's precision, see movie_numbers.h); otherwise the path and field of the
// first difference.
std::string treeDifference(const DisplayObject& authored, const DisplayObject& read, const std::string& where = "root");

// Enters first frames the way instantiation does: children before parents.
void enterFirstFrames(const DisplayPtr& top);

// A fresh folder below the test temp dir.
std::filesystem::path freshDir(const std::string& name);

}  // namespace frk::test
