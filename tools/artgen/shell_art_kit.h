#pragma once
// What each drawing of the shell's art starts from: the sketch helpers, the names the shell looks its
// art up by, and the colour shorthands the drawings are written with.

#include "shell/shell_art_names.h"
#include "tools/artgen/shell_sketch.h"
#include "tools/artkit/colour.h"
#include "tools/artkit/ink.h"
#include "tools/artkit/palette.h"

namespace frk::artgen {

namespace names = shell::names;
namespace pal = art::pal;
using art::darker;
using art::lighter;
using art::withAlpha;

}  // namespace frk::artgen
