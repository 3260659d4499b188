#pragma once
// One row of a DropDown, owned by the caller: the text shown and a value handed back untouched. The
// control writes `mc`, the row's clip, into the caller's row when it builds the rows.

#include <memory>
#include <string>
#include <vector>

namespace frk {
class DisplayObject;
}

namespace frk::shell {

struct DropDownRow {
  std::string label;
  std::string data;
  // The row's clip (a DropDownItem), a child of the control's clip; nullptr once the rows are replaced,
  // because the clip is gone with them.
  DisplayObject* mc = nullptr;
};

using DropDownRowPtr = std::shared_ptr<DropDownRow>;
using DropDownRows = std::vector<DropDownRowPtr>;

}  // namespace frk::shell
