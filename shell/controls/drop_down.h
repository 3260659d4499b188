#pragma once
// The shell's drop-down list control. A box shows the picked row's label and an arrow; a tap on the box
// opens a column of rows of the box's size under it (or above it); a tap on a row picks it, shows its
// label in the box, closes the list and dispatches "change" on the control. The list also closes on a
// second tap on the box, and by itself one auto-close delay after the opening tap while the pointer rests
// on no row.
//
// The control works in the clip it is given: the art of a library symbol holding the box's background
// and the arrow (drop_down_names.h). Nothing is built before init(). Colours are 0xRRGGBB, always opaque; text
// sizes are pixels. UI thread only; the auto-close timer runs on the EventLoop's clock.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/display/clip.h"
#include "platform/display/container.h"
#include "platform/display/text_field.h"
#include "platform/events/event_dispatcher.h"
#include "platform/loop/subscriptions.h"
#include "platform/loop/timer.h"
#include "platform/loop/trace.h"
#include "shell/controls/drop_down_item.h"
#include "shell/controls/drop_down_row.h"

namespace frk::shell {

// Where the rows open: below the box, or above it with the arrow turned.
enum class DropDirection { Down, Up };

// [normal, highlight]: the colour of every row, and of the flagged row and the row under the pointer.
using DropDownColors = std::array<std::uint32_t, 2>;

class DropDown : public EventDispatcher {
 public:
  // A null `art` is replaced by an empty clip (with a line in `trace`), so clip() is never null.
  // `measurer` sizes the label and the rows' text. Both must outlive the control.
  DropDown(ClipPtr art, const TextMeasurer& measurer, Trace& trace);
  ~DropDown() override;

  const ClipPtr& clip() const { return art_; }

  // Builds the control once: rows (at least one) in display order, the size of the box and of each row,
  // and where the rows open. selectedIndex and duration count only when set before this.
  void init(DropDownRows rows, double w, double h, DropDirection direction = DropDirection::Down);
  bool initialised() const { return _timer != nullptr; }

  // Replaces every row on an initialised control, flagging and showing the row at selectedIndex. The
  // open state, the timer, the label's format and the tap area stay as they are.
  const DropDownRows& dataProvider() const { return rows_; }
  void setDataProvider(DropDownRows rows);

  // The row flagged when rows are built; a pick does not change it, and setting it shows nothing.
  int selectedIndex() const { return _selectedIndex; }
  void setSelectedIndex(int index) { _selectedIndex = index; }
  // The picked row. Setting it changes neither the label nor the flagged row.
  const DropDownRowPtr& selectedObject() const { return picked_; }
  void setSelectedObject(DropDownRowPtr row) { picked_ = std::move(row); }

  // The auto-close delay in milliseconds, set in seconds; init() fixes the running control's delay.
  double duration() const { return _timerDuration; }
  void setDuration(double seconds);

  DropDownColors itemColors() const { return {_itemDefaultBkgColor, _itemOverBkgColor}; }
  void setItemColors(DropDownColors colors);
  DropDownColors itemFontColors() const { return {_fontDefaultColor, _fontOverColor}; }
  void setItemFontColors(DropDownColors colors);
  // The rows' text size; the label is 2 larger.
  double fontSize() const { return _fontSize; }
  void setFontSize(double size);
  // The device font used while no custom font is set.
  const std::string& fontName() const { return _fontName; }
  void setFontName(std::string name);
  // An embedded font's name: when set, the label and the rows draw with it and embedded glyphs.
  const std::optional<std::string>& customFont() const { return _customFont; }
  void setCustomFont(std::optional<std::string> embeddedFontName);

  bool isOpen() const { return _open; }
  // The parts made by init(); null before it.
  const TextFieldPtr& labelField() const { return _labelField; }
  const ContainerPtr& hitArea() const { return _hit; }
  bool hitHandCursor() const { return hitHandCursor_; }
  bool autoCloseRunning() const { return _timer && _timer->running(); }

 private:
  bool acceptRows(const DropDownRows& rows, const char* what) const;
  void adjustBackground();
  void adjustArrow();
  void createDropDownMenu();
  void createLabel();
  void createHit();
  void adjustLabel();
  void setlabel(const std::string& text);
  void formatField(TextField& field, std::uint32_t color) const;
  TextFormat labelFormat() const;
  void setSelectedFlag(DropDownItem& item);
  void addItemListeners(DropDownItem& item);
  void removeItemListeners(DropDownItem& item);
  void changeItemBackgroundColor(DropDownItem& item, std::uint32_t color);
  ShapePtr makeItemBackground(std::uint32_t color) const;
  void refreshMenu();
  void setFont();
  void setItemColor();

  void openDropDown();
  void closeDropDown();
  void checkDropDown();
  void itemOver(DropDownItem& item);
  void itemOut(DropDownItem& item);
  void itemSelected(DropDownItem& item);
  void startTimer();

  ClipPtr art_;
  const TextMeasurer& measurer_;
  Trace& trace_;
  DisplayPtr box_;    // the box's background in the art
  DisplayPtr arrow_;  // the arrow in the art
  // The row clips, in the order of rows_.
  std::vector<DropDownItemPtr> items_;

  DropDownRows rows_;
  double _w = 0, _h = 0;
  DropDirection _direction = DropDirection::Down;
  std::unique_ptr<Timer> _timer;
  bool _open = false;
  bool _menuCreated = false;
  TextFieldPtr _labelField;
  ContainerPtr _hit;
  bool hitHandCursor_ = false;
  DropDownRowPtr picked_;
  DropDownItemPtr _lastSelectedItem;
  int _selectedIndex = 0;
  double _timerDuration = 8000;
  std::uint32_t _fontDefaultColor = 0x000000;
  std::uint32_t _fontOverColor = 0x0000FF;
  double _fontSize = 12;
  std::string _fontName = "Arial";
  std::optional<std::string> _customFont;
  std::uint32_t _itemDefaultBkgColor = 0xCCCCCC;
  std::uint32_t _itemOverBkgColor = 0xFFFFFF;

  // Last, so that every listener and the timer's tick are unhooked before anything else goes: the row
  // clips may outlive the control on the stage.
  Subscriptions subs_;
};

}  // namespace frk::shell
