// The shell's main movie: the placed art and the library symbols the shell finds by name, where their
// reference points are, and how they start.
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "generated_art.h"
#include "packs/pack_table.h"
#include "platform/display/bitmap.h"
#include "platform/display/bitmap_data.h"
#include "platform/display/clip.h"
#include "platform/display/text_field.h"
#include "platform/loop/trace.h"
#include "platform/render/draw.h"
#include "shell/controls/drop_down_names.h"
#include "shell/shell_art_names.h"

using frk::testing::generatedArt;
using frk::testing::nodeAt;

namespace frk {
namespace names = shell::names;
namespace {

// Each test starts from the root of the generated movie. placed() walks a slash-separated path
// down from that root, while symbol() asks the library for an instance by name, so art that is not
// on the stage can be checked too.
class ShellMovie : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto& art = generatedArt();
    // A fatal failure in SetUp makes gtest skip the test body, so no test goes on to use an empty
    // root_.
    ASSERT_TRUE(art.movie) << art.error;
    root_ = art.movie->root();
  }
  DisplayPtr placed(const std::string& path) const { return nodeAt(root_, path); }
  DisplayPtr symbol(const std::string& name) const { return generatedArt().movie->library().create(name); }
  ClipPtr root_;
};

TEST_F(ShellMovie, IsTheShellsDocumentWithItsTwoScenes) {
  const Movie& movie = *generatedArt().movie;
  EXPECT_EQ(movie.className(), names::kShellClass);
  EXPECT_EQ(movie.key(), "");
  EXPECT_EQ(movie.width(), 1080);
  EXPECT_EQ(movie.height(), 1920);
  // Fatal, because the next lines index both scenes.
  ASSERT_EQ(root_->scenes().size(), 2u);
  EXPECT_EQ(root_->scenes()[0].name, names::kMainScene);
  EXPECT_EQ(root_->scenes()[1].name, names::kGameScene);
  EXPECT_EQ(root_->totalFrames(), 2);
}

TEST_F(ShellMovie, PlacesExactlyTheShellsArtBottomFirst) {
  // The whole list is compared, so an extra, missing or swapped child fails. The first name lies
  // at the bottom and the loading image is drawn over all the others.
  const std::vector<std::string> expected = {names::kBackgroundCover, names::kMakeupBanner,   names::kContestBanner,
                                             names::kEmptySpace,      names::kProgressBar,    names::kDownloadAlert,
                                             names::kMoreAppsCover,   names::kMoreAppsDialog, names::kExitDialog,
                                             names::kPromoPopup,      names::kLoadingImg};
  std::vector<std::string> placedNames;
  for (const auto& child : root_->children()) {
    placedNames.push_back(child->name());
    // Not fatal, so the loop still collects the other names and the order check below reports on
    // the full list.
    EXPECT_EQ(child->type(), NodeType::Clip) << child->name();
  }
  EXPECT_EQ(placedNames, expected);
}

// A path through the art as the shell walks it, spelt from the shell's own names.
std::string pathOf(std::initializer_list<std::string_view> parts) {
  std::string path;
  // The first part gets no slash because path is still empty: "containerMoreApp" and "img3" give
  // "containerMoreApp/img3".
  for (std::string_view part : parts) path += (path.empty() ? "" : "/") + std::string(part);
  return path;
}

struct Named {
  std::string path;  // below the root, or below a symbol when `symbol` is set
  NodeType type;
  // Null means the path starts at the movie's root. Otherwise it starts below an instance of this
  // library symbol, and the symbol's own name is not part of the path.
  const char* symbol = nullptr;
};

TEST_F(ShellMovie, HasEveryNamedPartTheShellLooksUp) {
  using namespace names;
  std::vector<Named> cases = {
      {pathOf({kProgressBar, kDownloadTxt, kTextIn}), NodeType::Text},
      {pathOf({kProgressBar, kPercentText}), NodeType::Text},
      {pathOf({kProgressBar, kBarFill}), NodeType::Clip},
      {pathOf({kProgressBar, kBarFrame}), NodeType::Clip},
      {pathOf({kDownloadAlert, kDownloadTxt}), NodeType::Text},
      {pathOf({kDownloadAlert, kNoButton, kAlertNoLabel}), NodeType::Text},
      {pathOf({kDownloadAlert, kYesButton, kAlertYesLabel}), NodeType::Text},
      {pathOf({kMoreAppsDialog, kMoreAppTag, kCaption}), NodeType::Text},
      {pathOf({kExitDialog, kExitBox, kDownloadTxt}), NodeType::Text},
      {pathOf({kExitDialog, kExitBox, kNoButton, kExitNoLabel}), NodeType::Text},
      {pathOf({kExitDialog, kExitBox, kYesButton, kExitYesLabel}), NodeType::Text},
      {pathOf({kPromoPopup, kKidPopup}), NodeType::Clip},
      {pathOf({kPromoPopup, kCancelButton}), NodeType::Clip},
      {pathOf({kSavingSpinner, kCaption}), NodeType::Text, kSavingPopup},
      {pathOf({kSavingSpinner, kSavedCaption}), NodeType::Text, kSavingPopup},
      {pathOf({kSavingSpinner, kSpinnerDots}), NodeType::Clip, kSavingPopup},
      {shell::drop_down_names::kBox, NodeType::Clip, kDropDown},
      {shell::drop_down_names::kArrow, NodeType::Clip, kDropDown},
  };
  // Both title blocks hold the same inner parts, so this adds four cases, two for each block.
  for (const char* block : {kAppName1, kAppName2}) {
    cases.push_back({pathOf({kMoreAppsDialog, block, kStartButton}), NodeType::Clip});
    cases.push_back({pathOf({kMoreAppsDialog, block, kLogoTxt, kLogoTF}), NodeType::Text});
  }
  for (const Named& c : cases) {
    SCOPED_TRACE(c.symbol ? std::string(c.symbol) + ":" + c.path : c.path);
    DisplayPtr node = c.symbol ? nodeAt(symbol(c.symbol), c.path) : placed(c.path);
    // Fatal, since node is dereferenced next. It ends the whole test, so cases after the first
    // missing part are not tried.
    ASSERT_TRUE(node);
    EXPECT_EQ(node->type(), c.type);
  }
  for (int i = 0; i < 6; ++i) {
    SCOPED_TRACE(i);
    // The cast gives null both for a missing slot and for a node that is not a Clip, so the one
    // assertion below covers both.
    auto slot = std::dynamic_pointer_cast<Clip>(placed(pathOf({kMoreAppsDialog, appSlot(i)})));
    ASSERT_TRUE(slot);
    EXPECT_FALSE(slot->touchChildren()) << "a slot is tapped as a whole";
    EXPECT_TRUE(std::dynamic_pointer_cast<TextField>(slot->childByName(kCaption)));
  }
  std::vector<std::string> symbols = {kHomeButton, kSaveButton, kLogo};
  // Borders are read from the packs table, so a pack added there is checked here without a change
  // to this test.
  for (const auto& pack : packs::kPacks) symbols.emplace_back(pack.border);
  for (const std::string& name : symbols) EXPECT_TRUE(symbol(name)) << name;
}

// Paths are spelt out here instead of built from the names constants, so a renamed part fails even
// if its constant was changed along with it.
TEST_F(ShellMovie, TitleBlocksUseTheEmbeddedFontAndTheDevicesFonts) {
  auto one = std::dynamic_pointer_cast<TextField>(placed("containerMoreApp/appName1/logoTxt/logoTF"));
  auto two = std::dynamic_pointer_cast<TextField>(placed("containerMoreApp/appName2/logoTxt/logoTF"));
  ASSERT_TRUE(one && two);
  EXPECT_TRUE(one->embedFonts());
  EXPECT_EQ(one->format().font, "MyFont");
  EXPECT_FALSE(two->embedFonts());
  // The tag tilts as a whole; its text stands level in it, whatever its font.
  EXPECT_NEAR(placed("containerMoreApp/moreAppTag")->rotation(), -6, 0.01);
  // The text is expected to have no rotation of its own: the tag's -6 degrees must be set on the
  // tag and not on the text inside it.
  EXPECT_EQ(placed("containerMoreApp/moreAppTag/txt")->rotation(), 0);
}

// Where a node's own (0, 0) lies on its art. TopCentre means the middle of the top edge.
enum class Origin { TopLeft, Centre, TopCentre };

struct Anchor {
  const char* name;
  Origin origin;
  double w, h;  // the size it is authored at, give or take a tenth
  // True takes the node from the library, false takes the one placed on the stage.
  bool symbol = false;
};

TEST_F(ShellMovie, ReferencePointsSitWhereTheShellPlacesThem) {
  const Anchor cases[] = {
      {"dialogBoxViewBlue", Origin::TopLeft, 1080, 1920},
      {"makeup_thumb", Origin::TopCentre, 918, 310},
      {"contest_thumb", Origin::TopCentre, 918, 310},
      {"emptySpace", Origin::TopLeft, 10, 10},
      {"pbcontainer", Origin::TopLeft, 1080, 120},
      {"containerMoreAppCover", Origin::Centre, 1200, 2100},
      {"containerMoreApp", Origin::Centre, 1080, 1900},
      {"containerMoreApp1", Origin::TopCentre, 1000, 670},
      {"adcover", Origin::Centre, 1080, 1920},  // its dimming sheet covers the screen
      {"loadingImg", Origin::Centre, 220, 220},
      {"saving", Origin::Centre, 1080, 1920, true},
      {"DressupLogoNew", Origin::TopLeft, 970, 300, true},
      {"Border2", Origin::TopLeft, 300, 300, true},
  };
  for (const Anchor& c : cases) {
    SCOPED_TRACE(c.name);
    DisplayPtr node = c.symbol ? symbol(c.name) : placed(c.name);
    ASSERT_TRUE(node);
    // Bounds are measured in the node's own coordinates, so where it stands on the stage does not
    // matter. A dialog parked at -3000 still gives its authored box.
    const auto b = node->boundsIn(node.get());
    ASSERT_TRUE(b);
    // A tenth either way: an authored width of 918 accepts about 826 to 1010.
    EXPECT_NEAR(b->w, c.w, c.w * 0.1);
    EXPECT_NEAR(b->h, c.h, c.h * 0.1);
    // There is no default case, so a new Origin value needs a case of its own here, or its rows
    // would be checked for size alone.
    switch (c.origin) {
      case Origin::TopLeft:
        EXPECT_NEAR(b->x, 0, 3);
        // The top edge has more slack than the left one, 12 against 3.
        EXPECT_NEAR(b->y, 0, 12);
        break;
      case Origin::Centre:
        // A box 1080 wide about its centre starts at x -540, and -540 + 1080 / 2 is 0.
        EXPECT_NEAR(b->x + b->w / 2, 0, 1);
        EXPECT_NEAR(b->y + b->h / 2, 0, 1);
        break;
      case Origin::TopCentre:
        EXPECT_NEAR(b->x + b->w / 2, 0, 1);
        EXPECT_NEAR(b->y, 0, 1);
        break;
    }
  }
  // The spinner turns round its own origin.
  const auto spin = nodeAt(symbol("saving"), "Saving/sq4q");
  ASSERT_TRUE(spin);
  // Measured in its own space again: a centre away from (0, 0) would make the dots swing about
  // instead of turning in place.
  const auto sb = spin->boundsIn(spin.get());
  ASSERT_TRUE(sb);
  EXPECT_NEAR(sb->x + sb->w / 2, 0, 1);
  EXPECT_NEAR(sb->y + sb->h / 2, 0, 1);
}

TEST_F(ShellMovie, StartsWithDialogsOffScreenAndOverlaysHidden) {
  for (const char* name : {"containerMoreAppCover", "containerMoreApp", "containerMoreApp1", "adcover"}) {
    SCOPED_TRACE(name);
    // Far enough for the largest of these: about 1200 by 2100 round its centre, the cover ends
    // near x -2400 and y -1950, well clear of the screen's top left corner.
    EXPECT_EQ(placed(name)->x(), -3000);
    EXPECT_EQ(placed(name)->y(), -3000);
  }
  for (const char* name : {"dialogBoxViewBlue", "pbcontainer", "downAlertBox", "loadingImg"})
    EXPECT_FALSE(placed(name)->visible()) << name;
  // adcover is in the parked list as well. It starts visible, so its position alone keeps it out
  // of sight.
  for (const char* name : {"makeup_thumb", "contest_thumb", "adcover"}) EXPECT_TRUE(placed(name)->visible()) << name;
}

TEST_F(ShellMovie, BusyIndicatorIsARingOfTwelveFadingDotsClockwiseFromTheTop) {
  auto busy = std::dynamic_pointer_cast<Clip>(placed("loadingImg"));
  ASSERT_TRUE(busy);
  EXPECT_EQ(busy->className(), "BusyIndicator");
  for (int n = 1; n <= 12; ++n) {
    SCOPED_TRACE(n);
    auto part = busy->child<Clip>("a" + std::to_string(n));
    ASSERT_TRUE(part);
    EXPECT_EQ(part->totalFrames(), 70);
    ASSERT_TRUE(part->childByName("dot"));
    const auto& track = part->keyframes().at("dot");
    // Fatal, because both keyframes are indexed below.
    ASSERT_EQ(track.size(), 2u);
    EXPECT_EQ(track[0].frame, 1);
    // The tween flag on the first key makes the dot fade gradually towards the second one. Without
    // it there would be no fade between frames 1 and 70.
    EXPECT_TRUE(track[0].tween);
    // A key that sets no alpha reads as 0, which matches neither 1.0 nor 0.2, so it fails here and
    // below.
    EXPECT_DOUBLE_EQ(track[0].state.alpha.value_or(0), 1.0);
    EXPECT_EQ(track[1].frame, 70);
    EXPECT_DOUBLE_EQ(track[1].state.alpha.value_or(0), 0.2);
  }
  // Twelve dots stand 30 degrees apart and y grows downwards. So a1 is at the top, a4 is three
  // steps or 90 degrees on at the right, and a10 is 270 degrees on at the left, which also fixes
  // the clockwise direction.
  const auto at = [&](int n) { return busy->childByName("a" + std::to_string(n)); };
  EXPECT_NEAR(at(1)->x(), 0, 0.01);
  EXPECT_LT(at(1)->y(), 0);
  EXPECT_GT(at(4)->x(), 0);
  EXPECT_NEAR(at(4)->y(), 0, 0.01);
  EXPECT_LT(at(10)->x(), 0);
  EXPECT_EQ(std::dynamic_pointer_cast<Clip>(nodeAt(symbol("saving"), "Saving"))->className(), "SavingSpinner");
}

// The shell puts a slot's icon beneath the slot's own art, so the card must leave the icon area open.
TEST_F(ShellMovie, SlotCardsFrameTheIconTheShellAddsBeneathThem) {
  auto slot = std::dynamic_pointer_cast<Clip>(placed("containerMoreApp/img3"));
  ASSERT_TRUE(slot);
  // Opaque red, a colour that shows plainly whether the card's art lies over the icon.
  auto red = std::make_shared<BitmapData>(200, 200, false, 0xFFFF0000);
  auto holder = Container::create();
  holder->addChild(Bitmap::create(red));
  holder->setPosition(20, 0);
  // Scaled by 1.1, the 200 pixel icon covers 220 pixels: x 20 to 240 and y 0 to 220 in the slot.
  // All three points tested below fall inside, and (130, 110) is its exact middle.
  holder->setScale(1.1);
  // Index 0 is the bottom of the child order, so the slot's own art is drawn over the icon.
  slot->addChildAt(holder, 0);
  BitmapData out(300, 360, true, 0);
  Trace trace;
  // The slot is drawn 20 pixels in from the bitmap's corner, so each point is read with the same
  // 20 added: (130, 110) is read at (150, 130).
  drawInto(out, *slot, trace, Matrix::translation(20, 20));
  for (const Point p : {Point{130, 110}, Point{40, 20}, Point{215, 195}}) {
    SCOPED_TRACE(std::to_string(p.x) + "," + std::to_string(p.y));
    // An exact match, so even a faint translucent fill of another colour over the icon fails.
    EXPECT_EQ(out.getPixel32(int(p.x) + 20, int(p.y) + 20), 0xFFFF0000u);
  }
  // The slot is the placed node itself, so the icon must come off again. The checks after
  // addChildAt are EXPECTs, which do not return early, so this line is reached even when they
  // fail.
  slot->removeChild(holder.get());
}

TEST_F(ShellMovie, PackBordersLeaveTheThumbnailVisibleInTheMiddle) {
  for (const char* name : {"Border1", "Border2", "Border3"}) {
    SCOPED_TRACE(name);
    DisplayPtr border = symbol(name);
    ASSERT_TRUE(border);
    BitmapData out(300, 300, true, 0);
    Trace trace;
    drawInto(out, *border, trace, Matrix{});
    // The shift leaves the alpha byte alone: 0 means nothing was drawn in the middle, while 0xFF
    // at x 4 below means the left edge is fully opaque.
    EXPECT_EQ(out.getPixel32(150, 150) >> 24, 0u);
    EXPECT_EQ(out.getPixel32(4, 150) >> 24, 0xFFu) << "the frame runs round the edge";
  }
}

}  // namespace
}  // namespace frk
