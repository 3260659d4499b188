#pragma once
// Interface pictograms drawn into a box: home, save, hide (an eye crossed out), show (an eye), yes, no,
// ok, close and the other controls the app's screens use.

#include <optional>
#include <string_view>

#include "platform/display/shape.h"
#include "tools/artkit/colour.h"

namespace frk::art {

enum class IconKind {
  Home,
  Save,
  Hide,
  Show,
  Yes,
  No,
  Ok,
  Close,
  Back,
  Next,
  Play,
  Pause,
  Sound,
  Mute,
  Music,
  Star,
  Heart,
  Info,
  Settings,
  Lock,
  Trash,
  Camera,
  Share,
  More,
  Plus,
  Minus,
  Refresh,
  Download,
  Gift,
};

// Draws the pictogram inside `box` in `ink`, with a thin `outline` round its strokes for contrast
// (0: none).
void drawIcon(Shape& s, IconKind kind, const Rect& box, Argb ink, Argb outline = 0);
// "home", "save", "hide", "show", "yes", "no", "ok", "close", "back", "next"... nullopt for others.
std::optional<IconKind> iconKindFromWord(std::string_view word);
const char* iconKindName(IconKind k);

}  // namespace frk::art
