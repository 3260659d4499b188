#pragma once
// Buttons: rounded and glossy, with a drawn icon of a category (a small version of its item), an
// interface pictogram, or a text label. A button claims every touch on it (its children take none), so
// listeners on the button see the taps. Art may be any w x h; the runtime squares category buttons.

#include <string>
#include <string_view>

#include "platform/display/clip.h"
#include "tools/artkit/figure_kind.h"
#include "tools/artkit/icon.h"
#include "tools/artkit/item.h"
#include "tools/artkit/palette.h"

namespace frk::art {

struct ButtonColours {
  Argb fill = pal::kPink;
  Argb border = 0;         // 0: a darker shade of the fill
  Argb ink = pal::kWhite;  // icon and text colour
};
// A cheerful set by number, for rows of buttons that should differ.
ButtonColours buttonColours(int i);
// The pastel set a category's button wears (the same for the same word).
ButtonColours categoryColours(std::string_view categoryWord);

// What a category button's face shows: the first item its list cycles, as the stage draws it.
struct ButtonFace {
  int index = 1;                         // the item number
  ItemStyle style;                       // its style and colours
  FigureKind wearer = FigureKind::Girl;  // the figure it is drawn for
};

// A category button: a pastel face with an item of the category drawn small in the middle (item 1, or
// the item `face` names) and an optional short label underneath (text child "label").
ClipPtr makeCategoryButton(std::string name, std::string_view categoryWord, double w, double h,
                           std::string_view label = {});
ClipPtr makeCategoryButton(std::string name, std::string_view categoryWord, double w, double h, const ButtonFace& face,
                           std::string_view label = {});
ClipPtr makeIconButton(std::string name, IconKind icon, double size, const ButtonColours& colours = {});
// A pill with a text child named `textName`.
ClipPtr makeTextButton(std::string name, std::string text, double w, double h, const ButtonColours& colours = {},
                       std::string textName = "label", bool embeddedFont = true);

// The glossy face alone, into a shape: shadow, body, rim and shine over (0, 0, w, h).
void drawButtonFace(Shape& s, double w, double h, const ButtonColours& colours, double radius);

}  // namespace frk::art
