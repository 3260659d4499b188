#pragma once
// Panels and dialogs: rounded cards with a soft shadow, full-screen backdrops, title banners, labels,
// and dialogs that put a title, a message and buttons on a panel. Children are named by the caller so
// that compiled-in logic finds them.

#include <optional>
#include <string>
#include <vector>

#include "platform/display/clip.h"
#include "tools/artkit/button.h"

namespace frk::art {

// A w x h card at (0, 0) with a shadow below it: a child "panel" Shape.
ClipPtr makePanel(double w, double h, Argb fill, Argb border, double radius);
ClipPtr makePanel(std::string name, double w, double h, Argb fill, Argb border, double radius);

// A full-screen translucent sheet, e.g. behind a dialog or while saving.
ClipPtr makeBackdrop(std::string name, double w, double h, Argb argb = 0x99301838);

// A ribbon banner with a title text child named `textName`.
ClipPtr makeBanner(std::string name, std::string title, double w, double h, Argb fill, Argb textColour = pal::kWhite,
                   std::string textName = "title");

// A small panel with one line of text (a "Saving..." label). `centred` puts the origin at its centre,
// so placing the label at a point centres it there.
ClipPtr makeLabel(std::string name, std::string text, double w, double h, Argb fill, Argb textColour,
                  bool centred = false, std::string textName = "label");

struct DialogButton {
  std::string name;              // the button clip's name
  std::string label;             // its text; empty with an icon
  std::optional<IconKind> icon;  // an icon button instead of a text one
  ButtonColours colours;
};

struct DialogParams {
  std::string name = "dialog";
  double width = 860;
  double height = 560;
  std::string title;
  std::string message;
  std::string titleName = "title";
  std::string messageName = "message";
  std::vector<DialogButton> buttons;  // laid out in a row along the bottom
  Argb fill = pal::kCream;
  Argb border = pal::kPink;
  bool embeddedFont = true;  // false: device fonts (for text in any script)
};

// A panel with a title, a message and a row of buttons, origin at the top-left corner.
ClipPtr makeDialog(const DialogParams& params);

// Moves every child so that the container's content is centred on its origin.
void centreOnOrigin(Container& c);

}  // namespace frk::art
