#pragma once
// A stylised, friendly figure to dress: a big head with a simple face, a body in plain underwear so that
// clothes show, arms, legs and feet; or a standing animal friend or pet with the same body, so that every
// item fits every figure.

#include <string>

#include "platform/display/container.h"
#include "tools/artkit/anchors.h"

namespace frk::art {

struct FigureParams {
  FigureKind kind = FigureKind::Girl;
  double height = 900;  // px from the head's top region to the soles
  Argb skin = 0;        // 0: the kind's usual skin tone or fur
  Argb hair = 0;        // base hair (the pony's mane); 0: the kind's usual colour
  int pose = 0;         // 0 relaxed, 1 arms out, 2 waving, 3 hands on hips (wraps around)
  std::string name = "figure";
  int facing = 0;           // -1 the face turns to the viewer's left, 1 to the right, 0 straight ahead
  bool eyesClosed = false;  // closed eyes and puckered lips: a kiss
};

// The figure's origin is the centre line at the top of the head region; the soles lie at y = height.
// `out` (may be null) receives the anchors in the figure's coordinates.
ContainerPtr makeFigure(const FigureParams& params, Anchors* out = nullptr);
// The anchors alone, as makeFigure would report them.
Anchors figureAnchors(const FigureParams& params);
// The kind's usual skin (or fur) and hair colours.
Argb defaultSkin(FigureKind k);
Argb defaultHair(FigureKind k);

}  // namespace frk::art
