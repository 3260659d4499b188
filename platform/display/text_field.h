#pragma once
// A text box: text in one format, drawn with the art's embedded font or with the device's fonts.
// Its bounds are its box; auto-size fits the box to the text the way a phone runtime's text fields do.

#include <cstdint>
#include <memory>
#include <string>

#include "platform/display/display_object.h"
#include "platform/display/text_measurer.h"

namespace frk {

enum class TextAlign { Left, Center, Right };
enum class AutoSize { None, Left, Center, Right };

struct TextFormat {
  std::string font = "Arial";
  double size = 12;
  std::uint32_t color = 0xFF000000;
  bool bold = false;
  bool italic = false;
  TextAlign align = TextAlign::Left;
  friend bool operator==(const TextFormat&, const TextFormat&) = default;
};

class TextField : public DisplayObject {
 public:
  static constexpr double kGutter = 2;

  // `measurer` sizes the text whenever it changes; it must outlive the field.
  static std::shared_ptr<TextField> create(const TextMeasurer& measurer) {
    return std::shared_ptr<TextField>(new TextField(measurer));
  }
  NodeType type() const override { return NodeType::Text; }

  const std::string& text() const { return shared_ ? *shared_ : text_; }
  void setText(std::string t);
  // Shows `text` without a copy of its own: the instances of one movie symbol share their text.
  void shareText(std::shared_ptr<const std::string> text);
  const TextFormat& format() const { return format_; }
  void setFormat(const TextFormat& f);
  // true: the art's embedded font; false: the device's fonts (which cover every script we show).
  bool embedFonts() const { return embed_; }
  void setEmbedFonts(bool e);

  // The box, in local units.
  double boxWidth() const;
  double boxHeight() const;
  // The box as set, before auto-size fits it to the text (what a movie file stores).
  double authoredBoxWidth() const { return w_; }
  double authoredBoxHeight() const { return h_; }
  void setBoxSize(double w, double h);
  bool wordWrap() const { return wrap_; }
  void setWordWrap(bool w);
  bool multiline() const { return multiline_; }
  void setMultiline(bool m);
  AutoSize autoSize() const { return autoSize_; }
  void setAutoSize(AutoSize a);

  bool background() const { return background_; }
  std::uint32_t backgroundColor() const { return bgColor_; }
  void setBackground(bool on, std::uint32_t argb = 0xFFFFFFFF);
  bool selectable() const { return selectable_; }
  void setSelectable(bool s) { selectable_ = s; }

  // The laid-out text's size.
  TextExtent textExtent() const;
  double textWidth() const { return textExtent().width; }
  double textHeight() const { return textExtent().height; }

  std::optional<Rect> ownBounds() const override;

  // Renderer-private cache of the laid-out text; dropped whenever the field changes.
  std::shared_ptr<void>& layoutCache() const { return layoutCache_; }

 protected:
  explicit TextField(const TextMeasurer& measurer) : measurer_(&measurer) {}

 private:
  void invalidate();
  // Sets a field that the layout depends on; a change drops what was laid out.
  template <class T>
  void update(T& field, const T& value) {
    if (field == value) return;
    field = value;
    invalidate();
  }
  void refit() const;

  const TextMeasurer* measurer_;
  std::string text_;
  std::shared_ptr<const std::string> shared_;  // when set, the text (text_ is empty)
  TextFormat format_;
  bool embed_ = false;
  double w_ = 100, h_ = 100;
  bool wrap_ = false, multiline_ = false;
  AutoSize autoSize_ = AutoSize::None;
  bool background_ = false;
  std::uint32_t bgColor_ = 0xFFFFFFFF;
  bool selectable_ = true;
  mutable bool fitted_ = false;
  mutable double fitW_ = 100, fitH_ = 100;
  mutable std::optional<TextExtent> extent_;
  mutable std::shared_ptr<void> layoutCache_;
};

using TextFieldPtr = std::shared_ptr<TextField>;

}  // namespace frk
