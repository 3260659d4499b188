/*
 * Drives the drop-down control without a window: events are dispatched straight to its tap area
 * and row clips, and a virtual clock moves its auto-close timer. The fixture holds one control
 * with five rows and counts its change events; tests that need other settings build their own
 * control. Most of them go through the same cycle of init, a tap on the box to open, then a pick,
 * a second tap or the timer to close. Colours, positions and child order are read back from the
 * row clips, which exist only once init has built them.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/display/stage.h"
#include "platform/events/event.h"
#include "platform/loop/event_loop.h"
#include "platform/loop/trace.h"
#include "shell/controls/drop_down.h"
#include "shell/controls/drop_down_art.h"

using namespace frk;
using namespace frk::shell;

namespace {

constexpr double kW = 120, kH = 30;

// Every call makes new row objects, so comparing pointers tells two sets apart. makeRows(3, "New
// ") gives labels "New 0" to "New 2" with data "data0" to "data2"; the prefix does not affect the
// data.
DropDownRows makeRows(int n, const std::string& prefix = "Row ") {
  DropDownRows rows;
  for (int i = 0; i < n; ++i)
    rows.push_back(std::make_shared<DropDownRow>(DropDownRow{prefix + std::to_string(i), "data" + std::to_string(i)}));
  return rows;
}

// Drops the alpha byte, so 0xFF0000FF compares equal to the 24-bit colour 0x0000FF.
std::uint32_t rgb(std::uint32_t argb) { return argb & 0xFFFFFF; }

class DropDownTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Hooked up before any init, so a change event sent while the rows are being built would be
    // counted as well.
    dd.addEventListener(ev::kChange, [this](Event& e) {
      ++changes;
      EXPECT_FALSE(e.bubbles());
      // Runs inside the dispatch, which lets a test check the state a listener sees at that moment
      // and not just the final one.
      if (onChange) onChange();
    });
  }

  void initDefault(DropDirection direction = DropDirection::Down) { dd.init(rows, kW, kH, direction); }

  // Valid only while the row has a clip: after init, and until the row is replaced, when its mc
  // becomes null. Rows are looked up through the control, so this follows a new data provider.
  DropDownItem& item(std::size_t i) { return *static_cast<DropDownItem*>(dd.dataProvider().at(i)->mc); }
  static std::uint32_t bkgColor(const DropDownItem& it) { return rgb(it.spr->parts().at(0).fill->argb); }
  static std::uint32_t textColor(const DropDownItem& it) { return rgb(it.tField->format().color); }

  // Skips hit testing and reaches the target even if it is hidden or untouchable. What a real tap
  // would land on is tested separately through the stage.
  void send(EventDispatcher& target, const char* type) {
    TouchEvent e(type, 0, 0);
    target.dispatchEvent(e);
  }
  void tapBox() { send(*dd.hitArea(), ev::kClick); }
  void tapRow(std::size_t i) { send(item(i), ev::kClick); }

  // Highlight colours, no hand cursor, no listeners: the row cannot be picked.
  void expectFlagged(std::size_t i) {
    // Names the row in a failure, since these checks run in loops over many rows.
    SCOPED_TRACE("row " + std::to_string(i));
    DropDownItem& it = item(i);
    EXPECT_TRUE(it.isSelected);
    EXPECT_EQ(bkgColor(it), 0xFFFFFFu);
    EXPECT_EQ(textColor(it), 0x0000FFu);
    EXPECT_FALSE(it.handCursor);
    EXPECT_FALSE(it.touchable());
    EXPECT_FALSE(it.hasEventListener(ev::kClick));
  }
  void expectPickable(std::size_t i) {
    SCOPED_TRACE("row " + std::to_string(i));
    DropDownItem& it = item(i);
    EXPECT_FALSE(it.isSelected);
    EXPECT_EQ(bkgColor(it), 0xCCCCCCu);
    EXPECT_EQ(textColor(it), 0x000000u);
    EXPECT_TRUE(it.handCursor);
    EXPECT_TRUE(it.touchable());
    // Exactly one listener of each type: a row that was flagged and then released must not end up
    // with two, or one tap would be handled twice.
    for (const char* type : {ev::kClick, ev::kPointerOver, ev::kPointerOut}) EXPECT_EQ(it.listenerCount(type), 1u);
  }

  // Declared before `dd` because the control takes the loop's trace when built; members are
  // destroyed in reverse, so the loop also outlives it.
  EventLoop loop{TimeMode::Virtual};
  DropDown dd{createDropDownArt(), TextMeasurer::rough(), loop.trace()};
  DropDownRows rows = makeRows(5);
  int changes = 0;
  std::function<void()> onChange;
};

TEST_F(DropDownTest, InitBuildsTheBoxAndHiddenRowsWithTheSelectedRowFlagged) {
  initDefault();
  ASSERT_TRUE(dd.initialised());
  EXPECT_EQ(dd.labelField()->text(), "Row 0");
  EXPECT_EQ(dd.labelField()->format().size, 14);
  EXPECT_EQ(dd.selectedObject(), rows[0]);
  EXPECT_FALSE(dd.isOpen());
  EXPECT_FALSE(dd.autoCloseRunning());
  EXPECT_TRUE(dd.hitHandCursor());
  // The tap area is fully transparent and lies on top of everything, yet it still takes hits.
  EXPECT_EQ(dd.hitArea()->alpha(), 0);

  // Bottom to top: the art's parts, the rows, the label, the tap area.
  const ClipPtr& c = dd.clip();
  // 2 art parts + 5 rows + label + tap area = 9 children, with the rows at indexes 2 to 6.
  ASSERT_EQ(c->numChildren(), 2u + rows.size() + 2u);
  EXPECT_EQ(c->childAt(0)->name(), "ddBkg");
  EXPECT_EQ(c->childAt(1)->name(), "ddArrow");
  for (std::size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(c->childAt(2 + i).get(), rows[i]->mc);
    EXPECT_EQ(rows[i]->mc->name(), rows[i]->label);
    EXPECT_FALSE(rows[i]->mc->visible());
    EXPECT_EQ(item(i).obj, rows[i]);
  }
  EXPECT_EQ(c->childAt(c->numChildren() - 2), dd.labelField());
  EXPECT_EQ(c->childAt(c->numChildren() - 1), dd.hitArea());

  auto bkg = c->childByName("ddBkg");
  EXPECT_DOUBLE_EQ(bkg->width(), kW);
  EXPECT_DOUBLE_EQ(bkg->height(), kH);
  auto arrow = c->childByName("ddArrow");
  // With a box of 120 by 30 the arrow sits at (105, 15).
  EXPECT_DOUBLE_EQ(arrow->x(), kW - 15);
  EXPECT_DOUBLE_EQ(arrow->y(), kH / 2);

  const DropDownItem& r = item(1);
  EXPECT_EQ(r.spr->name(), "bkg");
  // Measured in the row's own coordinates, so the result does not depend on where the row is
  // placed.
  EXPECT_EQ(r.spr->getBounds(&r), (Rect{0, 0, kW, kH}));
  EXPECT_EQ(r.tField->name(), "tField");
  EXPECT_EQ(r.tField->text(), "Row 1");
  EXPECT_FALSE(r.tField->touchable());
  EXPECT_FALSE(r.tField->selectable());
  EXPECT_EQ(r.tField->autoSize(), AutoSize::Left);
  EXPECT_DOUBLE_EQ(r.tField->x(), 5);
  // Text is centred by its measured height, so the expected position is computed from the field
  // and not written as a number.
  EXPECT_DOUBLE_EQ(r.tField->y(), kH / 2 - r.tField->height() / 2);
  EXPECT_DOUBLE_EQ(dd.labelField()->y(), kH / 2 - dd.labelField()->height() / 2);

  expectFlagged(0);
  for (std::size_t i = 1; i < rows.size(); ++i) expectPickable(i);

  tapBox();
  // Row 0 has no click listener while it is flagged, so the list stays open and no change is sent.
  tapRow(0);  // the flagged row takes no taps
  EXPECT_EQ(changes, 0);
  EXPECT_TRUE(dd.isOpen());
}

TEST_F(DropDownTest, OnlyTheBoxAndOpenPickableRowsAreHit) {
  auto stage = Stage::create(400, 600);
  stage->addChild(dd.clip());
  dd.clip()->setPosition(10, 100);
  initDefault();
  // Gives stage coordinates for a row of the open list. Row 1 has its centre at x = 10 + 60 = 70
  // and y = 100 + 60 + 15 = 175, two box heights below the control's own middle.
  const auto rowCentre = [](int i) { return Point{10 + kW / 2, 100 + (i + 1) * kH + kH / 2}; };

  EXPECT_EQ(stage->hitTest({10 + kW / 2, 100 + kH / 2}), dd.hitArea());
  // With the list closed the point belongs to nobody but the stage, so whatever lies under the
  // control can still be tapped.
  EXPECT_EQ(stage->hitTest(rowCentre(1)), stage);  // hidden rows take nothing
  tapBox();
  EXPECT_EQ(stage->hitTest(rowCentre(1)).get(), rows[1]->mc);
  EXPECT_EQ(stage->hitTest(rowCentre(0)), dd.clip());  // the flagged row passes the tap to the control
}

TEST_F(DropDownTest, PickShowsTheRowClosesThenDispatchesOneChange) {
  initDefault();
  // Label, open state and selection must all be up to date before listeners run, as a listener may
  // read any of them.
  onChange = [this] {
    EXPECT_EQ(dd.labelField()->text(), "Row 3");
    EXPECT_FALSE(dd.isOpen());
    EXPECT_EQ(dd.selectedObject(), rows[3]);
  };
  tapBox();
  tapRow(3);
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(dd.selectedObject()->data, "data3");
  // A pick moves selectedObject but leaves selectedIndex as it was, so the index is no guide to
  // what the user chose.
  EXPECT_EQ(dd.selectedIndex(), 0);
  EXPECT_FALSE(dd.autoCloseRunning());
  for (std::size_t i = 0; i < rows.size(); ++i) EXPECT_FALSE(rows[i]->mc->visible());
  expectFlagged(3);
  expectPickable(0);

  // The expectations above hold only for row 3 and would fail on the second pick.
  onChange = nullptr;
  tapBox();
  tapRow(0);
  EXPECT_EQ(changes, 2);
  EXPECT_EQ(dd.selectedObject(), rows[0]);
  EXPECT_EQ(dd.labelField()->text(), "Row 0");
}

TEST_F(DropDownTest, SecondTapOnTheBoxClosesWithoutChange) {
  initDefault();
  tapBox();
  EXPECT_TRUE(dd.isOpen());
  EXPECT_TRUE(item(2).visible());
  EXPECT_EQ(item(2).alpha(), 1);
  tapBox();
  EXPECT_FALSE(dd.isOpen());
  EXPECT_EQ(changes, 0);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    EXPECT_FALSE(item(i).visible());
    // Closed rows are folded back to the box's own position and made transparent, not merely
    // hidden where they stood.
    EXPECT_EQ(item(i).y(), 0);
    EXPECT_EQ(item(i).alpha(), 0);
  }
}

TEST_F(DropDownTest, OpenListClosesByItselfOneDelayAfterOpening) {
  struct Case {
    const char* name;
    // Seconds passed to setDuration before and after init; an empty one means that call is left
    // out. duration() answers in milliseconds, so 2 reads back as 2000.
    std::optional<double> secondsBefore, secondsAfter;
    double closesAfterMs, readsMs;
  };
  // The last case shows that the two numbers can differ: set after init, duration() reads 3000
  // while the list still closes after 8000.
  const Case cases[] = {
      {"default", std::nullopt, std::nullopt, 8000, 8000},
      {"set before init", 2, std::nullopt, 2000, 2000},
      {"set after init", std::nullopt, 3, 8000, 3000},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    DropDown d(createDropDownArt(), TextMeasurer::rough(), loop.trace());
    if (k.secondsBefore) d.setDuration(*k.secondsBefore);
    d.init(makeRows(3), kW, kH);
    if (k.secondsAfter) d.setDuration(*k.secondsAfter);
    EXPECT_EQ(d.duration(), k.readsMs);
    loop.advance(500);  // the delay runs from the opening tap, not from init
    send(*d.hitArea(), ev::kClick);
    // One millisecond short of the delay the list must still be open; the next millisecond closes
    // it.
    loop.advance(k.closesAfterMs - 1);
    EXPECT_TRUE(d.isOpen());
    loop.advance(1);
    EXPECT_FALSE(d.isOpen());
    EXPECT_FALSE(d.autoCloseRunning());
  }
}

// Closing by the box leaves a timer running, and reopening does not restart it, so the second
// opening lasts only from 8500 to 9000.
TEST_F(DropDownTest, ReopeningAfterABoxCloseClosesAtTheRunningTimersTick) {
  initDefault();
  tapBox();
  loop.advance(1000);
  tapBox();  // closes and starts a full delay: the next tick is at 9000
  EXPECT_TRUE(dd.autoCloseRunning());
  loop.advance(7500);
  tapBox();  // opens at 8500
  loop.advance(499);
  EXPECT_TRUE(dd.isOpen());
  loop.advance(1);
  EXPECT_FALSE(dd.isOpen());
}

TEST_F(DropDownTest, PointerOnARowHoldsTheListOpenAndHighlightsIt) {
  initDefault();
  tapBox();
  send(item(2), ev::kPointerOver);
  EXPECT_EQ(bkgColor(item(2)), 0xFFFFFFu);
  EXPECT_EQ(textColor(item(2)), 0x0000FFu);
  // Far beyond the 8000 ms delay, so the list is still open only because the pointer over the row
  // holds it.
  loop.advance(20000);
  EXPECT_TRUE(dd.isOpen());
  send(item(2), ev::kPointerOut);
  EXPECT_EQ(bkgColor(item(2)), 0xCCCCCCu);
  EXPECT_EQ(textColor(item(2)), 0x000000u);
  // Leaving the row starts a full new delay; the time spent on the row does not count towards it.
  loop.advance(7999);
  EXPECT_TRUE(dd.isOpen());
  loop.advance(1);
  EXPECT_FALSE(dd.isOpen());
}

// Row i stands (i + 1) box heights from the box: y is 30, 60, 90 going down and -30, -60, -90
// going up. The arrow turns by 180 degrees for up.
TEST_F(DropDownTest, DirectionTurnsTheArrowAndStacksTheRows) {
  struct Case {
    DropDirection direction;
    double rotation;
    double sign;  // +1: rows below the box, -1: above it
  };
  for (const Case& k : {Case{DropDirection::Down, 0, 1}, Case{DropDirection::Up, 180, -1}}) {
    SCOPED_TRACE(k.rotation);
    DropDown d(createDropDownArt(), TextMeasurer::rough(), loop.trace());
    auto rs = makeRows(3);
    d.init(rs, kW, kH, k.direction);
    EXPECT_EQ(d.clip()->childByName("ddArrow")->rotation(), k.rotation);
    send(*d.hitArea(), ev::kClick);
    for (std::size_t i = 0; i < rs.size(); ++i) {
      EXPECT_EQ(rs[i]->mc->x(), 0);
      EXPECT_EQ(rs[i]->mc->y(), k.sign * double(i + 1) * kH);
    }
  }
}

TEST_F(DropDownTest, ItemColorsRecolourEveryBuiltRowAtOnce) {
  // The first colour is for ordinary rows, the second for the flagged or highlighted one.
  dd.setItemColors({0x101010, 0x202020});  // before init: the rows are built in them
  initDefault();
  EXPECT_EQ(bkgColor(item(1)), 0x101010u);
  tapBox();
  dd.setItemColors({0x112233, 0x445566});
  EXPECT_EQ(dd.itemColors(), (DropDownColors{0x112233, 0x445566}));
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const DropDownItem& it = item(i);
    EXPECT_EQ(bkgColor(it), i == 0 ? 0x445566u : 0x112233u);
    EXPECT_EQ(it.spr->name(), "bkg");
    EXPECT_EQ(it.spr->getBounds(&it), (Rect{0, 0, kW, kH}));
    // The background has to stay below the text, or a recoloured row would cover its own label.
    // Two children in all means that no older background is left behind.
    EXPECT_LT(it.childIndex(it.spr.get()), it.childIndex(it.tField.get()));
    EXPECT_EQ(it.numChildren(), 2u);
  }
  EXPECT_TRUE(dd.isOpen());
}

// Each case sets one property after init, so it has to reach rows and label that already exist.
// The label is kept two points larger than the rows: 24 gives 26, and the default 12 gives 14.
TEST_F(DropDownTest, FontPropertiesReapplyToRowsAndLabel) {
  struct Case {
    const char* name;
    std::function<void(DropDown&)> set;
    double rowSize, labelSize;
    std::string font;
    bool embedded;
    std::uint32_t rowColor, flaggedColor;
  };
  const Case cases[] = {
      {"fontSize", [](DropDown& d) { d.setFontSize(24); }, 24, 26, "Arial", false, 0x000000, 0x0000FF},
      {"fontName", [](DropDown& d) { d.setFontName("Verdana"); }, 12, 14, "Verdana", false, 0x000000, 0x0000FF},
      {"customFont", [](DropDown& d) { d.setCustomFont("Frock Round"); }, 12, 14, "Frock Round", true, 0x000000,
       0x0000FF},
      {"itemFontColors",
       [](DropDown& d) {
         d.setItemFontColors({0x333333, 0xAA0000});
       },
       12, 14, "Arial", false, 0x333333, 0xAA0000},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    DropDown d(createDropDownArt(), TextMeasurer::rough(), loop.trace());
    auto rs = makeRows(3);
    d.init(rs, kW, kH);
    k.set(d);
    for (std::size_t i = 0; i < rs.size(); ++i) {
      const TextField& tf = *static_cast<DropDownItem*>(rs[i]->mc)->tField;
      EXPECT_EQ(tf.format().size, k.rowSize);
      EXPECT_EQ(tf.format().font, k.font);
      // Only the custom font switches to embedded glyphs; a plain font name leaves the flag off.
      EXPECT_EQ(tf.embedFonts(), k.embedded);
      EXPECT_EQ(rgb(tf.format().color), i == 0 ? k.flaggedColor : k.rowColor);
    }
    const TextField& label = *d.labelField();
    EXPECT_EQ(label.format().size, k.labelSize);
    EXPECT_EQ(label.format().font, k.font);
    EXPECT_EQ(label.embedFonts(), k.embedded);
    EXPECT_EQ(rgb(label.format().color), k.rowColor);  // never the highlight colour
    EXPECT_EQ(label.text(), "Row 0");
    // A new size or font can change the label's height, so it has to be centred again.
    EXPECT_DOUBLE_EQ(label.y(), kH / 2 - label.height() / 2);
  }
}

TEST_F(DropDownTest, SelectedIndexAndObjectOnlyStoreUntilRowsAreBuilt) {
  // Set before init, the index decides which row is flagged and shown first.
  dd.setSelectedIndex(2);
  initDefault();
  EXPECT_EQ(dd.labelField()->text(), "Row 2");
  EXPECT_EQ(dd.selectedObject(), rows[2]);
  expectFlagged(2);

  // After init both setters only store their value: selectedObject reads back as row 1, while the
  // label and the flag remain on row 2.
  dd.setSelectedIndex(4);
  dd.setSelectedObject(rows[1]);
  EXPECT_EQ(dd.selectedObject(), rows[1]);
  EXPECT_EQ(dd.labelField()->text(), "Row 2");
  expectFlagged(2);
}

TEST_F(DropDownTest, ReplacingRowsWhileOpenKeepsTheOpenStateWithNewRowsHidden) {
  dd.setSelectedIndex(1);
  initDefault();
  tapBox();
  // Holds on to the old clips, because replacing the rows clears each mc and the checks below
  // still need the objects.
  std::vector<DisplayPtr> oldClips;
  for (const auto& r : rows) oldClips.push_back(r->mc->self());

  auto fresh = makeRows(3, "New ");
  dd.setDataProvider(fresh);
  EXPECT_TRUE(dd.isOpen());
  EXPECT_EQ(dd.dataProvider(), fresh);
  // The stored index 1 is applied to the new rows, so their second row becomes the selected one.
  EXPECT_EQ(dd.labelField()->text(), "New 1");
  EXPECT_EQ(dd.selectedObject(), fresh[1]);
  for (const auto& r : rows) EXPECT_EQ(r->mc, nullptr);
  for (const DisplayPtr& old : oldClips) {
    // The old clips must be detached and unhooked, or a tap on one of them could still pick a row
    // that is gone.
    EXPECT_EQ(old->parent(), nullptr);
    EXPECT_FALSE(old->hasEventListener(ev::kClick));
  }
  for (const auto& r : fresh) EXPECT_FALSE(r->mc->visible());
  expectFlagged(1);
  expectPickable(0);
  // The new rows sit beneath the label and the tap area.
  EXPECT_LT(dd.clip()->childIndex(fresh[2]->mc), dd.clip()->childIndex(dd.labelField().get()));

  tapBox();  // closes: nothing visible changes
  EXPECT_FALSE(dd.isOpen());
  for (const auto& r : fresh) EXPECT_FALSE(r->mc->visible());
  tapBox();
  EXPECT_TRUE(dd.isOpen());
  for (std::size_t i = 0; i < fresh.size(); ++i) {
    EXPECT_TRUE(fresh[i]->mc->visible());
    EXPECT_EQ(fresh[i]->mc->y(), double(i + 1) * kH);
  }
  // A pick among the new rows shows that they were wired up like those built by init.
  tapRow(2);
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(dd.selectedObject(), fresh[2]);
}

// Calls outside the control's contract change nothing and say why in the trace.
TEST_F(DropDownTest, MisuseIsTracedAndChangesNothing) {
  struct Case {
    const char* name;
    std::function<void(DropDown&)> act;
    bool initialisedAfter;
    std::string labelAfter;  // the box's label afterwards (when initialised)
  };
  // Shared starting point for the cases that misuse a control which is already set up.
  const auto init3 = [](DropDown& d) { d.init(makeRows(3), kW, kH); };
  const Case cases[] = {
      {"init without rows", [](DropDown& d) { d.init({}, kW, kH); }, false, ""},
      {"init with a null row", [](DropDown& d) { d.init({nullptr}, kW, kH); }, false, ""},
      {"init with selectedIndex outside",
       [](DropDown& d) {
         // Three rows have indexes 0 to 2, so 3 is the first one outside.
         d.setSelectedIndex(3);
         d.init(makeRows(3), kW, kH);
       },
       false, ""},
      {"init with an empty box", [](DropDown& d) { d.init(makeRows(3), 0, kH); }, false, ""},
      {"dataProvider before init", [](DropDown& d) { d.setDataProvider(makeRows(3)); }, false, ""},
      {"second init",
       [&](DropDown& d) {
         init3(d);
         d.init(makeRows(2, "Other "), kW, kH);
       },
       true, "Row 0"},
      {"dataProvider without rows",
       [&](DropDown& d) {
         init3(d);
         d.setDataProvider({});
       },
       true, "Row 0"},
      {"dataProvider with selectedIndex outside",
       [&](DropDown& d) {
         init3(d);
         // Storing 5 is accepted silently; it is the following setDataProvider that is refused,
         // because the index does not fit the two new rows. That is why just one line is traced.
         d.setSelectedIndex(5);
         d.setDataProvider(makeRows(2, "Other "));
       },
       true, "Row 0"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    std::vector<std::string> lines;
    // setSink hands back the sink that was in place. It is restored right after the act, so
    // `lines` holds only what that act traced and is not written to once it goes out of scope.
    auto previous = loop.trace().setSink([&](std::string_view l) { lines.emplace_back(l); });
    DropDown d(createDropDownArt(), TextMeasurer::rough(), loop.trace());
    k.act(d);
    loop.trace().setSink(previous);

    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("DropDown: "), std::string::npos);
    EXPECT_NE(lines[0].find("ignored"), std::string::npos);
    EXPECT_EQ(d.initialised(), k.initialisedAfter);
    if (!k.initialisedAfter) {
      EXPECT_EQ(d.clip()->numChildren(), 2u);  // the bare art
      EXPECT_TRUE(d.dataProvider().empty());
      continue;
    }
    EXPECT_EQ(d.labelField()->text(), k.labelAfter);
    // The refused calls offered two rows or none, so a count of three means that the original set
    // is still in use.
    ASSERT_EQ(d.dataProvider().size(), 3u);
    EXPECT_EQ(d.clip()->numChildren(), 2u + 3u + 2u);
    for (const auto& r : d.dataProvider()) EXPECT_NE(r->mc, nullptr);
    // Being unchanged includes still working: the box must open after the refused call.
    send(*d.hitArea(), ev::kClick);
    EXPECT_TRUE(d.isOpen());
  }
}

TEST(DropDownArt, MissingArtLeavesAWorkingControl) {
  EventLoop loop(TimeMode::Virtual);
  auto previous = loop.trace().setSink([](std::string_view) {});
  // A null art clip stands for art that could not be loaded. The control must supply a clip of its
  // own and still take its rows.
  DropDown d(nullptr, TextMeasurer::rough(), loop.trace());
  auto rows = makeRows(2);
  d.init(rows, kW, kH);
  loop.trace().setSink(previous);
  ASSERT_NE(d.clip(), nullptr);
  ASSERT_TRUE(d.initialised());
  // One event object serves both taps: the first opens the list, the second picks row 1.
  TouchEvent tap(ev::kClick, 0, 0);
  d.hitArea()->dispatchEvent(tap);
  rows[1]->mc->dispatchEvent(tap);
  EXPECT_EQ(d.selectedObject(), rows[1]);
  EXPECT_EQ(d.labelField()->text(), "Row 1");
}

TEST(DropDownLifetime, RowClipsOutlivingTheControlAreInert) {
  EventLoop loop(TimeMode::Virtual);
  auto rows = makeRows(2);
  // The art and the rows are held outside the inner scope, so their clips live on when the control
  // is destroyed.
  ClipPtr art = createDropDownArt();
  {
    DropDown d(art, TextMeasurer::rough(), loop.trace());
    d.init(rows, kW, kH);
    TouchEvent tap(ev::kClick, 0, 0);
    // Opening the list starts the auto-close timer, so the control is destroyed with that timer
    // pending.
    d.hitArea()->dispatchEvent(tap);
  }
  TouchEvent tap(ev::kClick, 0, 0);
  rows[1]->mc->dispatchEvent(tap);  // would reach a destroyed control if still hooked
  EXPECT_FALSE(rows[1]->mc->hasEventListener(ev::kClick));
  // Goes past the 8000 ms delay, so a timer left behind by the control would fire here.
  loop.advance(10000);
}

}  // namespace
