/*
 * Lays out text fields with Pango and answers where their text sits and how large it is. Every
 * question goes through cached(), which keeps one layout in the field's own slot and measures it
 * again when the shared context's serial has moved. fontsChanged() moves that serial, so fields
 * catch up one by one when next asked. Pango's integer units are divided by PANGO_SCALE on the way
 * out, and positions are in the space of the field's own bounds.
 */
#include "platform/render/text_layout.h"

#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "platform/loop/trace.h"
#include "platform/render/fonts.h"

namespace frk::text {

namespace {

// Made together by the first context() call and kept from then on; layouts built here all share
// them.
PangoFontMap* s_fontMap = nullptr;
PangoContext* s_context = nullptr;

// What a field's layoutCache() holds.
struct CachedLayout {
  // Owned: holds the reference buildLayout() returned, released when the field's slot lets go of
  // this object.
  PangoLayout* layout = nullptr;
  guint serial = 0;  // the context's serial when `logical` was taken
  PangoRectangle logical{};
  PangoRectangle ink{};
  ~CachedLayout() {
    if (layout) g_object_unref(layout);
  }
};

PangoAlignment pangoAlignment(TextAlign a) {
  switch (a) {
    case TextAlign::Left: return PANGO_ALIGN_LEFT;
    case TextAlign::Center: return PANGO_ALIGN_CENTER;
    case TextAlign::Right: return PANGO_ALIGN_RIGHT;
  }
  return PANGO_ALIGN_LEFT;
}

double alignFactor(TextAlign a) {
  switch (a) {
    case TextAlign::Left: return 0;
    case TextAlign::Center: return 0.5;
    case TextAlign::Right: return 1;
  }
  return 0;
}

// Returns a new layout whose one reference passes to the caller.
PangoLayout* buildLayout(const TextField& field, Trace& trace) {
  PangoLayout* layout = pango_layout_new(context());

  const std::string& text = field.text();
  if (g_utf8_validate(text.data(), static_cast<gssize>(text.size()), nullptr)) {
    pango_layout_set_text(layout, text.data(), static_cast<int>(text.size()));
  } else {
    trace("render: text of '" + field.name() + "' is not valid UTF-8; bad bytes are shown as U+FFFD");
    gchar* valid = g_utf8_make_valid(text.data(), static_cast<gssize>(text.size()));
    // The repaired copy is a new string of another length, so Pango is told to read up to its
    // terminating zero.
    pango_layout_set_text(layout, valid, -1);
    g_free(valid);
  }

  const TextFormat& f = field.format();
  PangoFontDescription* desc = pango_font_description_new();
  const std::string family = field.embedFonts() ? fonts::embeddedFamily() : fonts::deviceFamilies();
  pango_font_description_set_family(desc, family.c_str());
  pango_font_description_set_weight(desc, f.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
  pango_font_description_set_style(desc, f.italic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
  // Keeps Pango from getting a size it cannot use: 0.2 becomes 1, 5000 becomes 2000, and NaN or
  // infinity becomes 12.
  const double size = std::isfinite(f.size) ? std::clamp(f.size, 1.0, 2000.0) : 12.0;
  // Absolute, so the size is in layout units and not in points scaled by a screen resolution; 12
  // is passed as 12 * 1024.
  pango_font_description_set_absolute_size(desc, size * PANGO_SCALE);
  pango_layout_set_font_description(layout, desc);
  pango_font_description_free(desc);

  pango_layout_set_alignment(layout, pangoAlignment(f.align));
  if (field.wordWrap()) {
    // The authored width: the fitted one depends on this very measurement.
    const double inner = std::max(0.0, field.authoredBoxWidth() - 2 * TextField::kGutter);
    // Without wrapping no width is set, and the layout stays as wide as its longest line.
    pango_layout_set_width(layout, static_cast<int>(std::lround(inner * PANGO_SCALE)));
    pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
  }
  return layout;
}

// Only an empty slot builds a layout. Nothing here compares the text or format with what was laid
// out, so a change to them shows only once the slot has been emptied.
CachedLayout& cached(const TextField& field, Trace& trace) {
  std::shared_ptr<void>& slot = field.layoutCache();
  if (!slot) {
    auto c = std::make_shared<CachedLayout>();
    c->layout = buildLayout(field, trace);
    // One behind on purpose: the check below then differs and takes the extents of a new layout in
    // this same call.
    c->serial = pango_context_get_serial(context()) - 1;
    slot = c;
  }
  auto& c = *static_cast<CachedLayout*>(slot.get());
  if (const guint serial = pango_context_get_serial(context()); serial != c.serial) {
    // Pango lays the text out again by itself when its context has changed, so the layout object
    // is kept and just the stored rectangles are refreshed.
    pango_layout_get_extents(c.layout, &c.ink, &c.logical);
    c.serial = serial;
  }
  return c;
}

}  // namespace

PangoContext* context() {
  if (!s_context) {
    s_fontMap = pango_cairo_font_map_new();
    s_context = pango_font_map_create_context(s_fontMap);
    // Unhinted metrics and unrounded positions keep a layout valid at every scale it is drawn at.
    cairo_font_options_t* opts = cairo_font_options_create();
    cairo_font_options_set_hint_style(opts, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(opts, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_antialias(opts, CAIRO_ANTIALIAS_GRAY);
    pango_cairo_context_set_font_options(s_context, opts);
    cairo_font_options_destroy(opts);
    pango_context_set_round_glyph_positions(s_context, FALSE);
  }
  return s_context;
}

void fontsChanged() {
  // Without a context no layout has been built here, so there is nothing to refresh.
  if (!s_context) return;
  if (PANGO_IS_FC_FONT_MAP(s_fontMap)) pango_fc_font_map_config_changed(PANGO_FC_FONT_MAP(s_fontMap));
  // Moves the context's serial, which is what cached() compares.
  pango_context_changed(s_context);
}

PangoLayout* TextLayout::layoutFor(const TextField& field) const { return cached(field, trace_).layout; }

TextExtent TextLayout::measure(const TextField& field) const {
  const CachedLayout& c = cached(field, trace_);
  return {double(c.logical.width) / PANGO_SCALE, double(c.logical.height) / PANGO_SCALE};
}

Point TextLayout::layoutOrigin(const TextField& field) const {
  const CachedLayout& c = cached(field, trace_);
  const Rect box = field.ownBounds().value_or(Rect{});
  const double g = TextField::kGutter;
  // Subtracting the logical rectangle's own offset puts its top edge, not the layout's origin, at
  // the gutter.
  const double y = box.y + g - double(c.logical.y) / PANGO_SCALE;
  // Wrapped text is aligned by Pango inside its width; a single run is placed in the box here.
  if (field.wordWrap()) return {box.x + g, y};
  // With 96 units between the gutters and text 40 wide, 56 are spare: centred text starts 28 in,
  // right-aligned 56 in. For text wider than the box this is negative, so centred text overhangs
  // both sides equally.
  const double spare = box.w - 2 * g - double(c.logical.width) / PANGO_SCALE;
  return {box.x + g + spare * alignFactor(field.format().align) - double(c.logical.x) / PANGO_SCALE, y};
}

// Ink is what the glyphs really cover, which can reach outside the logical box that measure()
// reports, as with slanted or overhanging letters.
Rect TextLayout::inkBounds(const TextField& field) const {
  const CachedLayout& c = cached(field, trace_);
  const Point o = layoutOrigin(field);
  return {o.x + double(c.ink.x) / PANGO_SCALE, o.y + double(c.ink.y) / PANGO_SCALE, double(c.ink.width) / PANGO_SCALE,
          double(c.ink.height) / PANGO_SCALE};
}

}  // namespace frk::text
