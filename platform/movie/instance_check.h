#pragma once
// The last step of reading a movie: symbol instances. Every reference is resolved to its symbol, a symbol
// that contains itself is refused, and the expansion of every tree (its nodes, depth, display data and
// text; see movie_format.h) is bounded by counting, not building. Each instance node then takes the
// type of what it expands to.

#include <string>
#include <vector>

#include "platform/movie/movie_description.h"

namespace frk {

// One instance node as the parser met it, in file order: the symbol it names and its place in the file.
struct SymbolReference {
  std::string name;
  std::string where;
};

// On entry the `symbol` of every instance node indexes `refs`; on return it indexes movie.symbols.
// Throws movie_read::Invalid.
void resolveInstances(MovieDescription& movie, const std::vector<SymbolReference>& refs);

}  // namespace frk
