/*
 * Turns the members of a text node and of its format object into a TextDescription, one value per
 * call. The frame's member picks the field, and pass_ checks and converts most values. A format
 * object takes two stages: nodeMember pushes a frame aimed at the description's format, and
 * formatMember then fills it through that frame's target.
 */
#include "platform/movie/read_text.h"

#include "platform/movie/read_members.h"

namespace frk::movie_read {

namespace mf = movie_format;

void TextReader::nodeMember(Frame& node, NodeDescription& n, const Value& v) {
  TextDescription& t = textOf(n);
  switch (node.member) {
    case NodeF::text:
      if (v.type != Value::String) reject(pass_.here() + ": expected a string, got " + kindOf(v));
      // The limit counts bytes, not characters, and a text of exactly kMaxTextBytes passes.
      if (v.string->size() > mf::kMaxTextBytes)
        reject(pass_.here() + ": text longer than " + std::to_string(mf::kMaxTextBytes) + " bytes");
      t.text = std::move(*v.string);
      break;
    case NodeF::format:
      pass_.needContainer(v, Value::Object);
      // The description is held by a unique_ptr, so this address stays good until the format
      // object closes.
      pass_.push(Kind::Format, &t.format, membersOf(kFormatNames));
      break;
    case NodeF::embedFonts: t.embedFonts = pass_.flag(v); break;
    case NodeF::width: t.boxWidth = pass_.number(v, 0); break;
    case NodeF::height: t.boxHeight = pass_.number(v, 0); break;
    case NodeF::wordWrap: t.wordWrap = pass_.flag(v); break;
    case NodeF::multiline: t.multiline = pass_.flag(v); break;
    case NodeF::autoSize: t.autoSize = pass_.choice(v, movie_fields::kAutoSizes); break;
    case NodeF::background: t.background = pass_.flag(v); break;
    case NodeF::backgroundColor: t.backgroundColor = pass_.color(v); break;
    case NodeF::selectable: t.selectable = pass_.flag(v); break;
  }
}

void TextReader::formatMember(Frame& f, const Value& v) {
  auto& format = *static_cast<TextFormat*>(f.target);
  switch (f.member) {
    case FormatF::font: format.font = std::move(pass_.text(v)); break;
    case FormatF::size:
      format.size = pass_.number(v, 0, mf::kMaxFontSize);
      // The range given above starts at 0, so a size of 0 needs its own refusal.
      if (format.size <= 0) reject(pass_.here() + ": a font size must be above 0");
      break;
    case FormatF::color: format.color = pass_.color(v); break;
    case FormatF::bold: format.bold = pass_.flag(v); break;
    case FormatF::italic: format.italic = pass_.flag(v); break;
    case FormatF::align: format.align = pass_.choice(v, movie_fields::kAligns); break;
  }
}

}  // namespace frk::movie_read
