#pragma once
// Pango layouts of text fields, shared by measuring and drawing so that both agree to the pixel.
// Layouts are laid out once in an unhinted, unscaled context and cached on the field, so the same
// layout draws at any scale.

#include <pango/pango.h>

#include "platform/display/text_field.h"

namespace frk::text {

// The field's layout, made on first use and cached in TextField::layoutCache().
PangoLayout* layoutFor(const TextField& field);
// The laid-out text's logical size in pixels, without the gutter.
TextExtent measure(const TextField& field);
// Where the layout's origin sits in the field's local space (box origin, gutter and alignment applied).
Point layoutOrigin(const TextField& field);
// The ink the layout draws, in the field's local space.
Rect inkBounds(const TextField& field);
// Makes measure() the TextField measurer; idempotent.
void installMeasurer();
// The context every layout is made in.
PangoContext* context();
// Tells the context that the set of fonts changed (fonts::init calls it).
void fontsChanged();

}  // namespace frk::text
