/*
 * Looks a symbol up in the movie library before creating it, so callers must test the result for
 * null.
 */
#include "shell/art_symbols.h"

#include "platform/loop/trace.h"
#include "platform/movie/movie.h"

namespace frk::shell {

DisplayPtr ArtSymbols::make(const std::string& name) const {
  if (!library_.has(name)) {
    library_.trace()("shell: the art library has no \"" + name + "\"");
    return nullptr;
  }
  return library_.create(name);
}

}  // namespace frk::shell
