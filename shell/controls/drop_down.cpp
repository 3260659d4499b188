/*
 * Builds a list control inside a given clip and keeps its rows, label and highlight in step. init
 * stacks the row clips, the label and an invisible tap area; after that the setters restyle or
 * replace what is there. An opening tap places the rows and starts the auto-close timer, which
 * stops while the pointer is on a hooked row. A pick moves the flag, updates the label, closes the
 * list and dispatches the change. items_ runs parallel to rows_, and the flagged row is
 * highlighted and has its listeners off.
 */
#include "shell/controls/drop_down.h"

#include <cmath>
#include <string>

#include "platform/display/shape.h"
#include "platform/loop/event_loop.h"
#include "platform/loop/trace.h"
#include "shell/controls/drop_down_names.h"

namespace frk::shell {

namespace {
// A top byte passed in is replaced: 0x0000FF becomes 0xFF0000FF.
std::uint32_t opaque(std::uint32_t rgb) { return 0xFF000000u | (rgb & 0x00FFFFFFu); }

// The box's background in the control's space; the control's own size when the art has none.
Rect boxOf(const DisplayPtr& bkg, double w, double h) {
  if (!bkg) return {0, 0, w, h};
  return {bkg->x(), bkg->y(), bkg->width(), bkg->height()};
}
}  // namespace

DropDown::DropDown(ClipPtr art, const TextMeasurer& measurer, Trace& trace)
    : art_(std::move(art)), measurer_(measurer), trace_(trace) {
  if (!art_) {
    trace_("DropDown: no art given; the box has no background and no arrow");
    art_ = Clip::create();
  }
  // Either lookup may find nothing; adjustBackground and adjustArrow then trace it and the control
  // works without that piece.
  box_ = art_->childByName(drop_down_names::kBox);
  arrow_ = art_->childByName(drop_down_names::kArrow);
}

DropDown::~DropDown() = default;

// Misuse (no rows, a missing row, selectedIndex outside the rows, a box of no size) is outside what the
// caller may ask; it leaves the control exactly as it was, with a trace line, rather than failing later.
bool DropDown::acceptRows(const DropDownRows& rows, const char* what) const {
  if (rows.empty()) {
    trace_(std::string("DropDown: ") + what + " ignored: no rows");
    return false;
  }
  for (const auto& r : rows) {
    if (!r) {
      trace_(std::string("DropDown: ") + what + " ignored: a row is null");
      return false;
    }
  }
  // setSelectedIndex stores any value, so it is checked here: with 3 rows, 0 to 2 pass. init and
  // setDataProvider index the rows with it afterwards without another test.
  if (_selectedIndex < 0 || static_cast<std::size_t>(_selectedIndex) >= rows.size()) {
    trace_(std::string("DropDown: ") + what + " ignored: selectedIndex " + std::to_string(_selectedIndex) +
           " is outside the " + std::to_string(rows.size()) + " rows");
    return false;
  }
  return true;
}

void DropDown::init(DropDownRows rows, double w, double h, DropDirection direction) {
  if (initialised()) {
    trace_("DropDown: init ignored: the control is already initialised");
    return;
  }
  if (!acceptRows(rows, "init")) return;
  // The finite test is needed beside the others, since NaN compares false with 0 and would pass
  // them.
  if (!std::isfinite(w) || !std::isfinite(h) || w <= 0 || h <= 0) {
    trace_("DropDown: init ignored: the box size " + std::to_string(w) + " x " + std::to_string(h) + " is empty");
    return;
  }
  // Nothing has changed up to here, so init can be called again after a refusal.
  rows_ = std::move(rows);
  _w = w;
  _h = h;
  _direction = direction;

  // The delay is taken now: a later duration does not reach the running control.
  _timer = std::make_unique<Timer>(_timerDuration);
  subs_.listen(*_timer, ev::kTimer, [this](Event&) { checkDropDown(); });

  // The picked row must be set before createLabel, which takes the label's text from it.
  picked_ = rows_[static_cast<std::size_t>(_selectedIndex)];
  adjustBackground();
  adjustArrow();
  createDropDownMenu();
  createLabel();
  createHit();
  setSelectedFlag(*items_[static_cast<std::size_t>(_selectedIndex)]);
}

void DropDown::setDataProvider(DropDownRows rows) {
  if (!initialised()) {
    trace_("DropDown: dataProvider ignored: the control is not initialised");
    return;
  }
  if (!acceptRows(rows, "dataProvider")) return;
  // Clears mc on the old rows before the new clips are made, so a row object used in both lists
  // ends up pointing at its new clip.
  refreshMenu();
  rows_ = std::move(rows);
  // The old flagged clip has left the list. Were it still held here, setSelectedFlag would hook
  // its listeners again.
  _lastSelectedItem.reset();
  createDropDownMenu();
  const auto at = static_cast<std::size_t>(_selectedIndex);
  setSelectedFlag(*items_[at]);
  setlabel(rows_[at]->label);
  picked_ = rows_[at];
}

void DropDown::setDuration(double seconds) {
  if (!std::isfinite(seconds)) {
    trace_("DropDown: duration ignored: not a number of seconds");
    return;
  }
  _timerDuration = seconds * 1000;
}

// Before the rows exist the colours are only stored, and createDropDownMenu reads the normal one
// when it builds them.
void DropDown::setItemColors(DropDownColors colors) {
  _itemDefaultBkgColor = colors[0];
  _itemOverBkgColor = colors[1];
  if (_menuCreated) setItemColor();
}

void DropDown::setItemFontColors(DropDownColors colors) {
  _fontDefaultColor = colors[0];
  _fontOverColor = colors[1];
  if (_menuCreated) setFont();
}

void DropDown::setFontSize(double size) {
  _fontSize = size;
  if (_menuCreated) setFont();
}

void DropDown::setFontName(std::string name) {
  _fontName = std::move(name);
  if (_menuCreated) setFont();
}

void DropDown::setCustomFont(std::optional<std::string> embeddedFontName) {
  _customFont = std::move(embeddedFontName);
  if (_menuCreated) setFont();
}

void DropDown::adjustBackground() {
  if (!box_) {
    trace_(std::string("DropDown: the art has no ") + drop_down_names::kBox);
    return;
  }
  box_->setWidth(_w);
  box_->setHeight(_h);
}

void DropDown::adjustArrow() {
  if (!arrow_) {
    trace_(std::string("DropDown: the art has no ") + drop_down_names::kArrow);
    return;
  }
  if (_direction == DropDirection::Up) arrow_->setRotation(180);
  const Rect box = boxOf(box_, _w, _h);
  // The arrow goes 15 pixels in from the right edge: a box at x 0, 200 wide and 30 high, puts it
  // at (185, 15).
  arrow_->setPosition(box.x + box.w - 15, box.h / 2);
}

ShapePtr DropDown::makeItemBackground(std::uint32_t color) const {
  auto s = Shape::create();
  s->setName("bkg");
  s->setTouchable(false);
  s->fill(opaque(color)).rect(0, 0, _w, _h);
  return s;
}

void DropDown::createDropDownMenu() {
  for (const auto& row : rows_) {
    auto item = DropDownItem::create();
    item->setName(row->label);
    item->obj = row;
    item->spr = makeItemBackground(_itemDefaultBkgColor);
    item->addChild(item->spr);

    auto tf = TextField::create(measurer_);
    tf->setName("tField");
    tf->setTouchable(false);
    tf->setSelectable(false);
    tf->setAutoSize(AutoSize::Left);
    tf->setText(row->label);
    // The format is applied before the vertical centring below, which depends on the text's height
    // in its final font and size.
    formatField(*tf, _fontDefaultColor);
    tf->setX(5);
    tf->setY(item->spr->height() / 2 - tf->height() / 2);
    item->tField = tf;
    item->addChild(tf);

    item->setVisible(false);
    addItemListeners(*item);
    // Rows stay beneath the label and the tap area, also when they are replaced later.
    const int labelAt = _labelField ? art_->childIndex(_labelField.get()) : -1;
    // During init there is no label yet, so the row is simply appended, and the label and tap area
    // are added over it later.
    if (labelAt >= 0) art_->addChildAt(item, static_cast<std::size_t>(labelAt));
    else art_->addChild(item);
    // This pointer does not own the clip; refreshMenu resets it when the row is replaced.
    row->mc = item.get();
    items_.push_back(item);
  }
  _menuCreated = true;
}

void DropDown::formatField(TextField& field, std::uint32_t color) const {
  // Starting from the field's own format keeps the properties that are not set here.
  TextFormat f = field.format();
  f.font = _customFont ? *_customFont : _fontName;
  f.color = opaque(color);
  f.size = _fontSize;
  field.setFormat(f);
  field.setEmbedFonts(_customFont.has_value());
}

TextFormat DropDown::labelFormat() const {
  TextFormat f;
  f.font = _customFont ? *_customFont : _fontName;
  f.color = opaque(_fontDefaultColor);  // the label never takes the highlight colour
  f.size = _fontSize + 2;
  return f;
}

void DropDown::createLabel() {
  _labelField = TextField::create(measurer_);
  _labelField->setName("label");
  _labelField->setSelectable(false);
  _labelField->setAutoSize(AutoSize::Left);
  _labelField->setX(5);
  art_->addChild(_labelField);
  adjustLabel();
}

// Runs at creation and again after each font change. The text comes from picked_, so a row given
// through setSelectedObject appears in the box at the next font change.
void DropDown::adjustLabel() {
  if (!_labelField) return;
  _labelField->setFormat(labelFormat());
  _labelField->setEmbedFonts(_customFont.has_value());
  setlabel(picked_ ? picked_->label : std::string());
  const Rect box = boxOf(box_, _w, _h);
  // Comes after the format and the text, as both can change the height: a 30 high box and an 18
  // high label give y 6.
  _labelField->setY(box.h / 2 - _labelField->height() / 2);
}

void DropDown::setlabel(const std::string& text) {
  if (_labelField) _labelField->setText(text);
}

void DropDown::createHit() {
  _hit = Container::create();
  _hit->setName("hit");
  auto area = Shape::create();
  area->fill(0xFF000000).rect(0, 0, _w, _h);
  _hit->addChild(area);
  // Invisible, yet hit testing ignores alpha: the box still takes taps.
  _hit->setAlpha(0);
  hitHandCursor_ = true;
  // Added after the label, so that it lies over it and takes the taps meant for the box.
  art_->addChild(_hit);
  subs_.listen(*_hit, ev::kClick, [this](Event&) { openDropDown(); });
}

// Moves the flag to the given row. The previous row is restored first, so if the same row is
// passed again it is reset and then flagged anew, ending highlighted and unhooked as before.
void DropDown::setSelectedFlag(DropDownItem& item) {
  if (_lastSelectedItem) {
    DropDownItem& prev = *_lastSelectedItem;
    prev.isSelected = false;
    changeItemBackgroundColor(prev, _itemDefaultBkgColor);
    formatField(*prev.tField, _fontDefaultColor);
    addItemListeners(prev);
  }
  item.isSelected = true;
  removeItemListeners(item);
  changeItemBackgroundColor(item, _itemOverBkgColor);
  formatField(*item.tField, _fontOverColor);
  _lastSelectedItem = std::static_pointer_cast<DropDownItem>(item.self());
}

// The handlers capture the row by reference, so a row has to be unhooked before its clip is let
// go, as refreshMenu does.
void DropDown::addItemListeners(DropDownItem& item) {
  // Hooking twice would call the handlers twice; a hooked row stays as it is.
  if (item.clickId_ == 0) item.clickId_ = subs_.listen(item, ev::kClick, [this, &item](Event&) { itemSelected(item); });
  if (item.overId_ == 0) item.overId_ = subs_.listen(item, ev::kPointerOver, [this, &item](Event&) { itemOver(item); });
  if (item.outId_ == 0) item.outId_ = subs_.listen(item, ev::kPointerOut, [this, &item](Event&) { itemOut(item); });
  item.handCursor = true;
  item.setTouchable(true);
}

void DropDown::removeItemListeners(DropDownItem& item) {
  // An id of 0 marks a listener that is not hooked. Resetting it lets addItemListeners hook the
  // row again when the flag moves on.
  for (ListenerId* id : {&item.clickId_, &item.overId_, &item.outId_}) {
    if (*id) subs_.unlisten(*id);
    *id = 0;
  }
  item.handCursor = false;
  // A tap on the row now falls through to the control's clip, where nothing listens.
  item.setTouchable(false);
}

void DropDown::changeItemBackgroundColor(DropDownItem& item, std::uint32_t color) {
  if (!item.spr) return;
  for (auto& part : item.spr->mutableParts())
    if (part.fill) part.fill = Paint::solid(opaque(color));
}

void DropDown::refreshMenu() {
  for (const auto& item : items_) {
    removeItemListeners(*item);
    art_->removeChild(item.get());
    // The clip dies with the control's reference; the caller's row must not keep a dangling pointer.
    if (item->obj && item->obj->mc == item.get()) item->obj->mc = nullptr;
  }
  items_.clear();
  rows_.clear();
}

void DropDown::setFont() {
  // The flagged row keeps the highlight colour; only the others get the normal one.
  for (const auto& item : items_) formatField(*item->tField, item->isSelected ? _fontOverColor : _fontDefaultColor);
  adjustLabel();
}

void DropDown::setItemColor() {
  for (const auto& item : items_) {
    if (item->spr) item->removeChild(item->spr.get());
    item->spr = makeItemBackground(item->isSelected ? _itemOverBkgColor : _itemDefaultBkgColor);
    // Looked up after the old background is removed, so the new one goes in at the text's present
    // index and lies beneath it.
    const int textAt = item->childIndex(item->tField.get());
    item->addChildAt(item->spr, textAt >= 0 ? static_cast<std::size_t>(textAt) : 0);
  }
}

void DropDown::startTimer() {
  if (!EventLoop::exists()) {
    trace_("DropDown: no event loop; the list will not close by itself");
    return;
  }
  _timer->start();  // a running timer goes on unchanged
}

void DropDown::openDropDown() {
  if (!_open) {
    const bool down = _direction == DropDirection::Down;
    for (std::size_t i = 0; i < items_.size(); ++i) {
      DropDownItem& item = *items_[i];
      item.setVisible(true);
      // closeDropDown leaves the rows at alpha 0, so showing them needs this as well as the
      // visible flag.
      item.setAlpha(1);
      // Row i sits i + 1 box heights away, clear of the box: with _h at 30 the first three go to
      // 30, 60 and 90, or to -30, -60 and -90 when opening upwards.
      const double offset = static_cast<double>(i + 1) * _h;
      item.setY(down ? offset : -offset);
    }
    _open = true;
  } else {
    closeDropDown();
  }
  startTimer();
}

void DropDown::closeDropDown() {
  if (_open) {
    _timer->stop();
    for (const auto& item : items_) {
      item->setVisible(false);
      item->setY(0);
      item->setAlpha(0);
    }
  }
  _open = false;
}

void DropDown::checkDropDown() {
  if (_open) closeDropDown();
}

void DropDown::itemOver(DropDownItem& item) {
  _timer->stop();
  changeItemBackgroundColor(item, _itemOverBkgColor);
  formatField(*item.tField, _fontOverColor);
}

// Restoring the normal colours cannot wipe the flagged row's highlight, because that row has no
// listeners and never gets here.
void DropDown::itemOut(DropDownItem& item) {
  changeItemBackgroundColor(item, _itemDefaultBkgColor);
  formatField(*item.tField, _fontDefaultColor);
  startTimer();
}

void DropDown::itemSelected(DropDownItem& item) {
  _timer->stop();
  picked_ = item.obj;
  // This also takes the picked row's listeners off, so tapping it again in the open list
  // dispatches no second change.
  setSelectedFlag(item);
  setlabel(item.obj->label);
  closeDropDown();
  // Dispatched last, so that a listener finds selectedObject(), the label and the closed list
  // already up to date.
  Event change(ev::kChange, false);
  dispatchEvent(change);
}

}  // namespace frk::shell
