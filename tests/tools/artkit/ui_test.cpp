/*
 * Builds buttons, dialogs, labels, backdrops and text fields with the artkit factories, then
 * checks the display trees they return. Children are looked up by name and type, because those
 * names are how other code reaches the parts. Sizes and positions are read through getBounds,
 * whose argument picks the coordinate space: the object itself for its own shape, a parent for
 * placement inside it. Each test builds its own objects, so they share no state.
 */
#include <gtest/gtest.h>

#include "platform/display/shape.h"
#include "platform/display/stage.h"
#include "tools/artkit/button.h"
#include "tools/artkit/panel.h"
#include "tools/artkit/text.h"

using namespace frk;
using namespace frk::art;

TEST(Buttons, CarryTheirNamesAndTakeEveryTouch) {
  auto cat = makeCategoryButton("btnhair", "hair", 150, 120);
  auto icon = makeIconButton("btnsave", IconKind::Save, 100);
  auto text = makeTextButton("btnok", "OK", 240, 90, buttonColours(2), "oktext");
  for (const ClipPtr& b : {cat, icon, text}) {
    // Adds the button's name to a failure in the loop, which would otherwise not say which of the
    // three kinds broke.
    SCOPED_TRACE(b->name());
    EXPECT_FALSE(b->touchChildren());
    // A new stage for each button, so no earlier button can lie over the one being hit.
    auto stage = Stage::create(1000, 1000);
    stage->addChild(b);
    b->setPosition(100, 100);
    const Rect r = b->getBounds(nullptr);
    // The centre of the face is where an icon or label lies, so the hit must still come back as
    // the button and not as that child.
    EXPECT_EQ(stage->hitTest({r.x + r.w / 2, r.y + r.h / 2}), b);
  }
  EXPECT_EQ(cat->name(), "btnhair");
  const Rect cb = cat->getBounds(cat.get());
  EXPECT_NEAR(cb.w, 150, 8);  // the art keeps the requested, non-square, shape
  EXPECT_NEAR(cb.h, 120, 8);
  // ASSERT rather than EXPECT, since the next line dereferences the result.
  ASSERT_NE(text->child<TextField>("oktext"), nullptr);
  EXPECT_EQ(text->child<TextField>("oktext")->text(), "OK");
}

TEST(Buttons, CategoryIconsShowTheCategoryAndBlanksShowNone) {
  auto hair = makeCategoryButton("b1", "hair", 140, 140);
  auto shoes = makeCategoryButton("b2", "shoes", 140, 140);
  auto blank = makeCategoryButton("b3", "blank", 140, 140, "none");
  for (const ClipPtr& b : {hair, shoes, blank}) {
    auto icon = b->child<Container>("icon");
    ASSERT_NE(icon, nullptr);
    // Measured in the button's own space, so 0 to 140 is the width of the face and the icon may
    // not stick out on either side.
    const Rect r = icon->getBounds(b.get());
    EXPECT_GT(r.w, 40);  // the icon fills its part of the face
    EXPECT_GE(r.x, 0);
    EXPECT_LE(r.right(), 140);
  }
  EXPECT_NE(hair->child<Container>("icon")->numChildren(), 0u);
  ASSERT_NE(blank->child<TextField>("label"), nullptr);
  EXPECT_EQ(blank->child<TextField>("label")->text(), "none");
}

TEST(Panels, DialogChildrenAreNamedByTheCaller) {
  DialogParams d;
  d.name = "rateDialog";
  d.title = "Rate us";
  d.message = "Five stars?";
  d.titleName = "rateTitle";
  d.messageName = "rateText";
  d.embeddedFont = false;
  d.buttons = {{"btnrate", "Rate", std::nullopt, {}}, {"btnclose", "", IconKind::Close, {}}};
  auto dialog = makeDialog(d);
  EXPECT_EQ(dialog->name(), "rateDialog");
  for (const char* n : {"rateTitle", "rateText", "btnrate", "btnclose"})
    EXPECT_NE(dialog->childByName(n), nullptr) << n;
  EXPECT_FALSE(dialog->child<TextField>("rateText")->embedFonts());
  const Rect b = dialog->getBounds(dialog.get());
  // One unit of slack over the width in the parameters.
  EXPECT_LE(b.w, d.width + 1);
  // Tests a point one unit inside the button's origin, so the outcome does not hang on whether the
  // dialog's border counts as contained.
  EXPECT_TRUE(b.contains({dialog->childByName("btnrate")->x() + 1, dialog->childByName("btnrate")->y() + 1}));
}

TEST(Panels, LabelsCentreOnTheirOriginAndBackdropsCoverTheScreen) {
  auto label = makeLabel("savingLabel", "Saving...", 400, 120, pal::kPink, pal::kWhite, true);
  const Rect l = label->getBounds(label.get());
  EXPECT_NEAR(l.x + l.w / 2, 0, 1e-6);
  EXPECT_NEAR(l.y + l.h / 2, 0, 1e-6);
  EXPECT_EQ(label->child<TextField>("label")->text(), "Saving...");
  auto sheet = makeBackdrop("savingView", 1080, 1920);
  EXPECT_EQ(sheet->getBounds(sheet.get()), (Rect{0, 0, 1080, 1920}));
}

TEST(Text, UsesTheArtFontWhenEmbedded) {
  auto t = makeText("title", "Hello\nthere", 40, pal::kInk, 500, TextAlign::Center, true, true);
  EXPECT_EQ(t->format().font, kArtFont);
  EXPECT_TRUE(t->embedFonts());
  EXPECT_TRUE(t->multiline());
  EXPECT_TRUE(t->format().bold);
  // The line break in the text makes two lines, so the box must have the height textBoxHeight
  // gives for size 40 and 2 lines.
  EXPECT_DOUBLE_EQ(t->boxHeight(), textBoxHeight(40, 2));
  EXPECT_FALSE(makeText("d", "日本", 30, pal::kInk, 200, TextAlign::Left, false)->embedFonts());
}
