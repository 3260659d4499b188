#pragma once
// The clip of one DropDown row: a background shape "bkg" under a text field "tField". Named by its
// row's label; the control fills in the fields.

#include <memory>

#include "platform/display/clip.h"
#include "platform/display/shape.h"
#include "platform/display/text_field.h"
#include "platform/events/event_dispatcher.h"
#include "shell/controls/drop_down_row.h"

namespace frk::shell {

class DropDownItem : public Clip {
 public:
  static std::shared_ptr<DropDownItem> create() { return std::shared_ptr<DropDownItem>(new DropDownItem()); }

  DropDownRowPtr obj;
  bool isSelected = false;  // the flagged row: shown in the highlight colours, takes no taps
  ShapePtr spr;             // "bkg"
  TextFieldPtr tField;      // "tField"
  // The row invites a tap (a desktop would show a hand cursor over it).
  bool handCursor = false;

 private:
  friend class DropDown;
  DropDownItem() = default;
  // The click, pointer-over and pointer-out listeners while the row takes taps; 0 when not hooked.
  ListenerId clickId_ = 0, overId_ = 0, outId_ = 0;
};

using DropDownItemPtr = std::shared_ptr<DropDownItem>;

}  // namespace frk::shell
