#pragma once
// Pango layouts of text fields, shared by measuring and drawing so that both agree to the pixel: the
// renderer draws with a TextLayout, and the app gives one as the measurer of the fields it makes.
// Layouts are laid out once in an unhinted, unscaled context and cached on the field, so the same
// layout draws at any scale.

#include <pango/pango.h>

#include "platform/display/text_field.h"
#include "platform/display/text_measurer.h"
#include "platform/loop/trace.h"

namespace frk::text {

class TextLayout final : public TextMeasurer {
 public:
  // Text that is not valid UTF-8 is a line in `trace`, which must outlive the layout.
  explicit TextLayout(Trace& trace) : trace_(trace) {}

  // The field's layout, made on first use and cached in TextField::layoutCache().
  PangoLayout* layoutFor(const TextField& field) const;
  // The laid-out text's logical size in pixels, without the gutter.
  TextExtent measure(const TextField& field) const override;
  // Where the layout's origin sits in the field's local space (box origin, gutter and alignment applied).
  Point layoutOrigin(const TextField& field) const;
  // The ink the layout draws, in the field's local space.
  Rect inkBounds(const TextField& field) const;

 private:
  Trace& trace_;
};

// The context every layout is made in.
PangoContext* context();
// Tells the context that the set of fonts changed (fonts::init calls it).
void fontsChanged();

}  // namespace frk::text
