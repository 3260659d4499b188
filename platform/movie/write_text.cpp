/*
 * Writes a text field's own members into the node object its caller has open, and its format as a
 * nested object. Both compare values with their defaults and leave out what matches, so a reader
 * must assume the same defaults.
 */
#include "platform/movie/write_text.h"

namespace frk::movie_write {

namespace fd = movie_fields;
using P = NumberPrecision;

void TextWriter::nodeMembers(const TextField& t, const std::string& where) {
  JsonText& out = pass_.out();
  if (!t.text().empty()) out.key(fd::kText).string(t.text());
  format(t.format(), where + ".format");
  if (t.embedFonts()) out.key(fd::kEmbedFonts).boolean(true);
  // A box side that rounds to 100 is left out.
  pass_.number(where, fd::kWidth, t.authoredBoxWidth(), 100, P::Coordinate);
  pass_.number(where, fd::kHeight, t.authoredBoxHeight(), 100, P::Coordinate);
  if (t.wordWrap()) out.key(fd::kWordWrap).boolean(true);
  if (t.multiline()) out.key(fd::kMultiline).boolean(true);
  if (t.autoSize() != AutoSize::None) out.key(fd::kAutoSize).string(valueName(fd::kAutoSizes, t.autoSize()));
  if (t.background()) out.key(fd::kBackground).boolean(true);
  if (t.backgroundColor() != 0xFFFFFFFF) out.key(fd::kBackgroundColor).string(colorText(t.backgroundColor()));
  if (!t.selectable()) out.key(fd::kSelectable).boolean(false);
}

// Left out whole when every member is at its default.
void TextWriter::format(const TextFormat& f, const std::string& where) {
  // A fresh TextFormat supplies the defaults for font, size, colour and alignment, so changing its
  // initial values changes what is left out.
  const TextFormat def;
  finite(f.size, where + ".size");
  // Rounded the same way as in the write below, so a size that rounds to the default does not open
  // an empty object.
  const bool sizeSet = movieNumber(f.size, P::Exact) != def.size;
  if (f.font == def.font && !sizeSet && f.color == def.color && !f.bold && !f.italic && f.align == def.align) return;
  JsonText& out = pass_.out();
  out.key(fd::kFormat).beginObject();
  if (f.font != def.font) out.key(fd::kFont).string(f.font);
  pass_.number(where, fd::kSize, f.size, def.size, P::Exact);
  if (f.color != def.color) out.key(fd::kColor).string(colorText(f.color));
  if (f.bold) out.key(fd::kBold).boolean(true);
  if (f.italic) out.key(fd::kItalic).boolean(true);
  if (f.align != def.align) out.key(fd::kAlign).string(valueName(fd::kAligns, f.align));
  out.endObject();
}

}  // namespace frk::movie_write
