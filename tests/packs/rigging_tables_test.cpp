// The 51 rigging tables: the dispatch, the start look, full cycles, outfit pairs and couplings, and the
// button columns, on a hand-made movie per table.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "packs/pack_table.h"
#include "packs/rigging_handlers.h"
#include "tests/packs/pack_rig.h"
#include "themes/theme_catalogue.h"

using namespace frk;
using namespace frk::packs;
using frk::packs_test::PackRig;

namespace {

// One expected row of the dispatch: the theme id to look up, and the entry name and family its
// table must carry. The row's place counts too, as row i is compared with table i.
struct DispatchRow {
  const char* themeId;
  const char* entry;
  Family family;
};

// The dispatch as the themes' entries are named, in catalogue order.
constexpr DispatchRow kDispatch[] = {
    {"SantaClause", "loadSantaClause", Family::SantaWedding},
    {"StrawberryDressup", "loadStrawberryDressup", Family::StrawberryMother},
    {"SuperheroKiss", "loadSuperheroKissing", Family::KissingCouple},
    {"DoctorNurseKiss", "loadDoctorNurse", Family::KissingCouple},
    {"WarriorKiss", "loadWarrior", Family::KissingCouple},
    {"CleopatraKiss", "loadCleopatra", Family::KissingCouple},
    {"BenchAnimeKissing", "loadBenchAnimeKissing", Family::KissingCouple},
    {"WeddingAnimeKissing", "loadWeddingAnimeKissing", Family::KissingCouple},
    {"StudentAnimeKissing2", "loadStudentAnimeKissing", Family::KissingCouple},
    {"MetadorKiss", "loadMetadorKiss", Family::KissingCouple},
    {"PilotKiss", "loadPilotKiss", Family::KissingCouple},
    {"OfficeKiss", "loadOfficeKiss", Family::KissingCouple},
    {"Halloween", "loadHalloween", Family::KissingCouple},
    {"InHisArms", "loadInHisArms", Family::KissingCouple},
    {"WeddingKiss", "loadWeddindKissing", Family::KissingCouple},
    {"qx3RedCarpetDressup", "loadqx3RedCarpetDressup", Family::Costume},
    {"qx3CleopatraDressup", "loadqx3CleopatraDressup", Family::Costume},
    {"qx3FairyDressup", "loadqx3FairyDressup", Family::Costume},
    {"qx3IndianBrideDressup", "loadqx3IndianBrideDressup", Family::Costume},
    {"qx3BeachDressup", "loadqx3BeachDressup", Family::Costume},
    {"qx2BikerView", "loadqx2BikerView", Family::Career},
    {"qx2CostructiongirlView", "loadqx2ConstructiongirlView", Family::Career},
    {"qx2DetectiveView", "loadqx2DetectiveView", Family::Career},
    {"qx2FarmgirlView", "loadqx2FarmgirlView", Family::Career},
    {"qx2FortunetellerView", "loadqx2FortunetellerView", Family::Career},
    {"qx2NurseView", "loadqx2NurseView", Family::Career},
    {"qx2PolicegirlView", "loadqx2PolicegirlView", Family::Career},
    {"qx2SecretaryView", "loadqx2SecretaryView", Family::Career},
    {"qx2StewardessView", "loadqx2StewardessView", Family::Career},
    {"qx2WaitressView", "loadqx2WaitressView", Family::Career},
    {"qx1PartyGirl", "loadqx1PartyGirl", Family::GirlStyle},
    {"qx1OfficeGirl", "loadqx1OfficeGirl", Family::GirlStyle},
    {"qx1CollegeGirl", "loadqx1CollegeGirl", Family::GirlStyle},
    {"qx1PunkGirl", "loadqx1PunkGirl", Family::GirlStyle},
    {"qx1WeddingGirl", "loadqx1WeddingGirl", Family::GirlStyle},
    {"QuillabeeXmas", "loadQuillabeeXmas", Family::StrawberryMother},
    {"QuillabeeMermaid", "loadQuillabeeMermaid", Family::StrawberryMother},
    {"QuillabeeQueen", "loadQuillabeeQueen", Family::StrawberryMother},
    {"QuillabeeParty", "loadQuillabeeParty", Family::StrawberryMother},
    {"QuillabeeSwim", "loadQuillabeeSwim", Family::StrawberryMother},
    {"WinterBff", "loadWinterBff", Family::BestFriends},
    {"SelfieBff", "loadSelfieBff", Family::BestFriends},
    {"ParkBff", "loadParkBff", Family::BestFriends},
    {"RetroBff", "loadRetroBff", Family::BestFriends},
    {"BridesmaidBff", "loadBridesmaidBff", Family::BestFriends},
    {"BeautifulBride", "loadwedding", Family::SantaWedding},
    {"FairyWedding", "loadWeddingFairy", Family::SantaWedding},
    {"BeachWedding", "loadWeddingBeach", Family::SantaWedding},
    {"StoneWedding", "loadWeddingStone", Family::SantaWedding},
    {"IndianWadding", "loadWeddingIndian", Family::SantaWedding},
    {"ChineseWedding", "loadWeddingChinese", Family::SantaWedding},
};

// Left column first, then right, each from its first button on. The pointers go into the table's
// own vectors, so they hold only as long as the table does; a temporary table must not be passed.
std::vector<const RigButton*> buttonsOf(const RigTable& t) {
  std::vector<const RigButton*> out;
  for (const auto& b : t.left) out.push_back(&b);
  for (const auto& b : t.right) out.push_back(&b);
  return out;
}

// What the start look shows of a movie that shows every item: the first entry of every list, unless it
// stands further on in another list or is a start-look extra.
std::set<std::string> expectedStartLook(const RigTable& t) {
  // A name may land in more than one of these sets, as the same item can stand in several lists.
  // They are filled over all the buttons before any name is judged, since a list further on can
  // still rule out an earlier first entry.
  std::set<std::string> first, later, extras;
  for (const RigButton* b : buttonsOf(t))
    for (const auto& l : b->lists) {
      // With the lists {a, b, c} and {b, d}, first is {a, b} and later is {b, c, d}, so only a is
      // expected. A first entry that comes again in its own list counts as later as well.
      for (std::size_t i = 0; i < l.items.size(); ++i) (i == 0 ? first : later).insert(l.items[i]);
      // A role named in startLookHides gives up its first entry, the only one that could have been
      // shown. front() needs a list with at least one item.
      if (std::ranges::find(t.startLookHides, l.role) != t.startLookHides.end()) extras.insert(l.items.front());
    }
  // Blank entries are dropped, so a list that begins with one adds nothing to the expected look.
  std::set<std::string> out;
  for (const auto& name : first)
    if (!later.count(name) && !extras.count(name) && !packs_test::isBlank(name)) out.insert(name);
  return out;
}

}  // namespace

// The sizes are compared first, and a difference ends the test, because the loop uses one index
// for both the rows and the tables.
TEST(Dispatch, EveryPackThemeOfTheSecondAndThirdPackFindsItsEntryByExactId) {
  ASSERT_EQ(riggingTables().size(), std::size(kDispatch));
  for (std::size_t i = 0; i < std::size(kDispatch); ++i) {
    const DispatchRow& d = kDispatch[i];
    SCOPED_TRACE(d.themeId);
    const RigTable* t = riggingTableFor(d.themeId);
    // Ends the test on an id without a table, as the pointer is read right below.
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t, &riggingTables()[i]);  // in catalogue order
    EXPECT_EQ(t->entry, d.entry);
    EXPECT_EQ(t->family, d.family);
  }
  // Exactly the themes of the packs that carry art only have a table.
  for (std::size_t i = 0; i < theme::kThemeCount; ++i) {
    // A theme that belongs to no pack gives a null row and counts as one without a table. The
    // comparison works both ways: a table too many fails just as a missing one does.
    const PackRow* pack = packOf(int(i));
    EXPECT_EQ(riggingTableFor(theme::kCatalogue[i].id) != nullptr, pack && pack->artOnly) << theme::kCatalogue[i].id;
  }
  // The first pack's movies carry their own logic; ids match as exact text only.
  for (const char* id : {"teenpartydressup", "teenwinterdressup", "Brisavel", "santaclause", "qx2ConstructiongirlView",
                         "IndianWedding", ""})
    EXPECT_EQ(riggingTableFor(id), nullptr) << id;
}

// The parameter is an index into riggingTables(), so each table runs through the tests as a case
// of its own. The reference points at the shared table, which no test here changes.
class EveryTable : public ::testing::TestWithParam<std::size_t> {
 protected:
  const RigTable& table() const { return riggingTables().at(GetParam()); }
};

TEST_P(EveryTable, ListsAreCycledByOneButtonEachAndSharedListsAreThere) {
  const RigTable& t = table();
  // How many lists carry each shared role. Lists with Role::Own are not counted, since many
  // buttons may have one.
  std::map<Role, int> roles;
  for (const RigButton* b : buttonsOf(t)) {
    ASSERT_FALSE(b->lists.empty()) << b->name;
    for (const auto& l : b->lists) {
      EXPECT_FALSE(l.items.empty()) << b->name;
      if (l.role != Role::Own) ++roles[l.role];
    }
    // The two dress handlers move a garment and its sleeve together and so carry two lists; every
    // other handler has exactly one. The size is asserted because both halves are indexed next.
    const bool pair = b->handler == Handler::ChangeGirlDress || b->handler == Handler::ChangeBoyDress;
    ASSERT_EQ(b->lists.size(), pair ? 2u : 1u) << b->name;
    if (pair) {
      // One tap count picks the entry in both halves, garment k with sleeve k. With halves of
      // unequal length they would drift apart after the shorter one wraps, and the cycle test,
      // which takes its length from the first list, could index past the end of the second.
      EXPECT_EQ(b->lists[0].items.size(), b->lists[1].items.size()) << b->name << ": the halves differ";
    }
  }
  // No shared field holds two lists of one theme, and every one a handler reads is set.
  for (const auto& [role, n] : roles) EXPECT_EQ(n, 1) << int(role);
  // For each shared counter, the lists it steps through, gathered over all buttons. As a set it
  // lets two buttons advance the same counter for the same list, but not one counter serve two
  // lists, whose positions would then move each other.
  std::map<Counter, std::set<Role>> advanced;
  for (const RigButton* b : buttonsOf(t))
    for (const Step& s : stepsOf(b->handler)) {
      if (s.list != Role::Own) {
        EXPECT_TRUE(roles.count(s.list)) << b->name << " reads a list the theme does not set";
      }
      // Counter::Own is left out because it is the same key for every button, and their separate
      // lists would look like one counter shared by many.
      if (s.op == Step::Op::Advance && s.at != Counter::Own) advanced[s.at].insert(s.list);
    }
  for (const auto& [counter, lists] : advanced) EXPECT_EQ(lists.size(), 1u) << "x" << int(counter);
  // The four long columns are exactly the squeezed ones.
  const bool long_ = t.left.size() >= 7 || t.right.size() >= 7;
  EXPECT_EQ(long_, t.squeeze.has_value());
  if (t.squeeze) {
    // The equality above only says that some column is long. This ties the squeeze to the right
    // side: seven buttons on the left with a squeeze set for a short right column pass there and
    // fail here.
    EXPECT_GE((t.squeeze->column == Column::Left ? t.left : t.right).size(), 7u);
  }
  EXPECT_TRUE(t.cast.size() == 1 || t.cast.size() == 2);
}

// The whole look is compared as a set, so an item shown by mistake fails the test as surely as one
// that is missing. Opening the theme must also count exactly one interstitial.
TEST_P(EveryTable, StartLookKeepsTheFirstEntriesAndHidesTheRest) {
  PackRig rig(table());
  ASSERT_TRUE(rig.rigged());
  EXPECT_EQ(rig.look(), expectedStartLook(table()));
  EXPECT_EQ(rig.interstitials, 1);
  // The shared counters begin at 0, the entry already on show, which is why the first tap brings
  // up the second entry and not the first.
  for (Counter c : {Counter::X1, Counter::X2, Counter::X3, Counter::X4, Counter::X5})
    EXPECT_EQ(rig.session().counter(c), 0u);
}

// Taps each button as often as its list is long and checks the entry after every tap. The look
// taken right after opening is what a full cycle must come back to.
TEST_P(EveryTable, EveryTapShowsTheNextEntryAndAFullCycleComesBackToTheStart) {
  const RigTable& t = table();
  PackRig rig(t);
  const auto start = rig.look();
  for (const RigButton* b : buttonsOf(t)) {
    SCOPED_TRACE(b->name);
    // The first list gives the length for both halves of a pair; that they are equally long is
    // checked in the list test above.
    const std::size_t n = b->lists.front().items.size();
    // These handlers touch their own lists only. The others also hide or bring back items of other
    // lists, so after a full cycle their look may rightly differ from the start.
    const bool plain = b->handler == Handler::ChangeImg || b->handler == Handler::ChangeGirlDress ||
                       b->handler == Handler::ChangeBoyDress;
    for (std::size_t k = 1; k <= n; ++k) {
      rig.tapOn(b->name);
      for (const auto& l : b->lists) {
        // With three entries, taps 1, 2 and 3 must show entries 1, 2 and 0 and hide entries 0, 1
        // and 2.
        const std::string& now = l.items[k % n];
        const std::string& before = l.items[(k - 1) % n];
        // A blank entry has no item to look for, so that turn only checks that the entry before it
        // is gone.
        if (!packs_test::isBlank(now)) {
          EXPECT_TRUE(rig.shows(now)) << "tap " << k << ": " << now;
        }
        // The names are equal when the list has a single entry or repeats one in a row; the item
        // then has to stay on show, and asking for it to be hidden would contradict the check
        // above.
        if (!packs_test::isBlank(before) && before != now) {
          EXPECT_FALSE(rig.shows(before)) << "tap " << k << ": " << before;
        }
      }
    }
    // Cycling a list never changes what the others show; the coupled handlers are the cases below.
    if (plain) {
      // After n taps the index is 0 again, so the whole look must match, including the items of
      // all other buttons.
      EXPECT_EQ(rig.look(), start);
    }
    // Opened anew for each button. Without this, what a coupled handler hid would still be missing
    // when a later plain button is compared with the start look.
    rig.open();
  }
}

TEST_P(EveryTable, ButtonsAreSquaresInTheirColumnsAndTheControlsInTheirPlaces) {
  const RigTable& t = table();
  // The squeezes as the themes give them.
  const std::map<std::string, std::pair<Column, double>> squeezes = {{"WinterBff", {Column::Left, 0.01}},
                                                                     {"RetroBff", {Column::Right, 0.02}},
                                                                     {"DoctorNurseKiss", {Column::Left, 0.01}},
                                                                     {"WeddingKiss", {Column::Left, 0.03}}};
  // Both screens have the same shape but different sizes. Every expected value is a share of W or
  // H, so a length fixed in pixels can't fit both.
  for (const auto& screen : {std::pair{1080.0, 1920.0}, std::pair{720.0, 1280.0}}) {
    const double W = screen.first, H = screen.second;  // plain names: a lambda below uses them
    PackRig rig(t, W, H);
    // On a height of 1920 a button is 172.8 wide and high and the margin is 43.2.
    const double side = 0.09 * H, margin = side / 4;
    auto column = [&](const std::vector<RigButton>& buttons, Column c, double x) {
      // On a height of 1920 the plain step is 259.2, which would put the lower edge of a seventh
      // button at 230.4 + 6 * 259.2 + 172.8 = 1958.4, below the screen. A squeeze of 0.01 makes
      // the step 240 and that edge 1843.2.
      double step = 0.135 * H;
      // Only the column named for the theme gets the smaller step; its other column keeps the
      // plain one. The amounts come from the map above and not from the table, so a wrong value in
      // the table shows up.
      if (auto s = squeezes.find(t.themeId); s != squeezes.end() && s->second.first == c) step -= s->second.second * H;
      for (std::size_t k = 0; k < buttons.size(); ++k) {
        auto b = rig.child(buttons[k].name);
        EXPECT_NEAR(b->x(), x, 1e-6) << buttons[k].name;
        EXPECT_NEAR(b->y(), 0.12 * H + double(k) * step, 1e-6) << buttons[k].name;
        EXPECT_NEAR(b->width(), side, 1e-6) << buttons[k].name;
        EXPECT_NEAR(b->height(), side, 1e-6) << buttons[k].name;
        EXPECT_TRUE(b->visible()) << buttons[k].name;
      }
    };
    column(t.left, Column::Left, margin);
    // Five margins are one button and one margin, as a button is four margins wide, so the column
    // ends one margin short of the right edge.
    column(t.right, Column::Right, W - 5 * margin);
    auto hide = rig.child("btnhide"), show = rig.child("btnshow"), save = rig.child("btnsave");
    // The expected width is read from the control itself, so the height and the gaps to the
    // screen's edges are what is held fixed here.
    EXPECT_NEAR(hide->height(), 0.045 * H, 1e-6);
    EXPECT_NEAR(hide->x(), W - (margin + hide->width()), 1e-6);
    EXPECT_NEAR(hide->y(), H - (0.02 * H + hide->height()), 1e-6);
    EXPECT_TRUE(hide->visible());  // the layout shows none and hides only btnshow
    // Both buttons stand on exactly the same spot, so that one can take the other's place.
    EXPECT_EQ(show->x(), hide->x());
    EXPECT_EQ(show->y(), hide->y());
    EXPECT_FALSE(show->visible());
    EXPECT_NEAR(save->height(), 0.07 * H, 1e-6);
    EXPECT_NEAR(save->x(), W - (margin + save->width()), 1e-6);
    EXPECT_NEAR(save->y(), 0.02 * H, 1e-6);
    auto view = rig.child("savingView"), label = rig.child("savingLabel");
    // The view must cover the whole screen in the root's coordinates even while it is hidden; its
    // size doesn't wait for it to be shown.
    EXPECT_EQ(view->getBounds(rig.root().get()), (Rect{0, 0, W, H}));
    EXPECT_FALSE(view->visible());
    EXPECT_NEAR(label->width(), 0.35 * W, 1e-6);
    EXPECT_EQ(label->x(), W / 2);
    EXPECT_EQ(label->y(), H / 2);
    EXPECT_FALSE(label->visible());
  }
}

// One case per table, named by its theme id. GoogleTest wants these names unique and made of plain
// name characters, so a new theme id has to keep to that too.
INSTANTIATE_TEST_SUITE_P(Tables, EveryTable, ::testing::Range<std::size_t>(0, riggingTables().size()),
                         [](const auto& info) { return riggingTables().at(info.param).themeId; });

// Tap sequences on one freshly opened theme and what shows (and does not) after them.
TEST(Handlers, OutfitPairsCouplingsAndTheThemesOwnHandlers) {
  // The buttons are tapped in the order given; no taps at all means the start look. The two name
  // lists are partial: an item in neither of them is not checked.
  struct Case {
    const char* theme;
    std::vector<const char*> taps;
    std::vector<const char*> shown, hidden;
  };
  // Each tap moves a list on by one from entry 0, so one btndress tap in qx1OfficeGirl gives
  // dress2, while five come round to dress1. Where a coupling hides a list, its place is kept: the
  // dress after dress2 is dress3 even with a top tapped in between.
  const Case cases[] = {
      // A dress over a bikini: the dress changes alone; a bikini takes the dress off, and the next dress is
      // the one after the one taken off.
      {"qx3BeachDressup", {}, {"dress1", "bikini1"}, {"dress2", "bikini2"}},
      {"qx3BeachDressup", {"drp_btndress"}, {"dress2", "bikini1"}, {"dress1"}},
      {"qx3BeachDressup", {"drp_btndress", "drp_btnbikini"}, {"bikini2"}, {"dress2", "dress3", "bikini1"}},
      {"qx3BeachDressup", {"drp_btndress", "drp_btnbikini", "drp_btndress"}, {"dress3", "bikini2"}, {"dress2"}},
      // Dress and top exclude each other.
      {"qx3RedCarpetDressup", {}, {"top1"}, {"dress1"}},
      {"qx3RedCarpetDressup", {"drp_btndress"}, {"dress2"}, {"top1", "dress1"}},
      {"qx3RedCarpetDressup", {"drp_btndress", "drp_btntop"}, {"top2"}, {"dress2", "top1"}},
      {"qx3RedCarpetDressup", {"drp_btndress", "drp_btntop", "drp_btndress"}, {"dress3"}, {"top2"}},
      // The engine's coupling: a half takes the dress off and brings the other half back as it was.
      {"qx3FairyDressup", {}, {"top1", "bottom1"}, {"dress1"}},
      {"qx3FairyDressup", {"btndress"}, {"dress2"}, {"top1", "bottom1"}},
      {"qx3FairyDressup", {"drp_btnbottom", "btndress", "drp_btntop"}, {"top2", "bottom2"}, {"dress2"}},
      {"StrawberryDressup", {}, {"dress1"}, {"top1", "bottom1"}},
      {"StrawberryDressup", {"btntop"}, {"top2", "bottom1"}, {"dress1", "top1"}},
      {"StrawberryDressup", {"btnbottom"}, {"bottom2", "top1"}, {"dress1"}},
      {"StrawberryDressup", {"btntop", "btndress"}, {"dress2"}, {"top2", "bottom1", "dress1"}},
      {"StrawberryDressup", {"btntop", "btndress", "btndress"}, {"dress1"}, {"dress2", "top2"}},
      // The office girl's dress also takes the jackets off; her top and bottom leave the jackets alone.
      {"qx1OfficeGirl", {}, {"top1", "bottom1", "jacket1"}, {"dress1"}},
      {"qx1OfficeGirl", {"btndress"}, {"dress2"}, {"top1", "bottom1", "jacket1"}},
      {"qx1OfficeGirl", {"btndress", "btndress", "btndress", "btndress", "btndress"}, {"dress1"}, {"dress5"}},
      {"qx1OfficeGirl", {"drp_topBtn"}, {"top2", "bottom1", "jacket1"}, {"dress1", "top1"}},
      {"qx1OfficeGirl", {"drp_jacketBtn", "btndress", "drp_topBtn"}, {"top2", "bottom1"}, {"jacket2", "dress2"}},
      {"qx1OfficeGirl", {"drp_jacketBtn", "btndress", "drp_jacketBtn"}, {"jacket3", "dress2"}, {"jacket2"}},
      // Outfit pairs: garment k with sleeve k, the two figures' pairs apart.
      {"WinterBff", {}, {"lefttop5", "lefttop1", "lefthand1"}, {"lefthand5"}},
      {"WinterBff", {"btnlefttop"}, {"lefttop6", "lefthand5", "lefttop1", "lefthand1"}, {"lefttop5"}},
      {"WinterBff",
       {"leftjacket", "leftjacket", "leftjacket", "leftjacket"},
       {"lefttop5"},
       {"lefttop4", "lefthand4", "lefttop1"}},
      {"DoctorNurseKiss", {}, {"girl_dress1", "girl_hat3", "boy_top1", "boy_sleeve1"}, {"girl_sleeve1", "girl_hat2"}},
      {"DoctorNurseKiss", {"btndress"}, {"girl_dress2", "girl_sleeve1", "boy_top1"}, {"girl_dress1"}},
      {"DoctorNurseKiss", {"btnhat", "btnhat"}, {"girl_hat1"}, {"girl_hat3", "girl_hat2"}},
      {"DoctorNurseKiss", {"btnhat", "btnhat", "btnhat"}, {}, {"girl_hat1", "girl_hat2", "girl_hat3"}},
      {"MetadorKiss", {}, {"boy_dress1", "boy_sleeve4", "girl_dress1", "girl_sleeve1"}, {"boy_sleeve1"}},
      {"MetadorKiss", {"btnboytop", "btnboytop"}, {"boy_dress3", "boy_sleeve1", "girl_dress1"}, {"boy_sleeve5"}},
      {"Halloween", {"btndress", "btndress"}, {"girl_dress3"}, {"girl_sleeve2", "girl_sleeve3"}},
      // Repeats and gaps stay as the themes have them.
      {"PilotKiss", {"btnboyhat", "btnboyhat", "btnboyhat"}, {"boy_hat3"}, {"boy_hat2", "boy_hat4"}},
      {"qx1PartyGirl", {"drp_bagBtn", "drp_bagBtn", "drp_bagBtn"}, {"bag5"}, {"bag3"}},
      {"qx1WeddingGirl", {"drp_glovesBtn", "drp_glovesBtn", "drp_glovesBtn"}, {"hand1"}, {"gloves3"}},
      {"qx2DetectiveView", {"btnnecklace"}, {"nacklace2"}, {"nacklace1"}},
      {"QuillabeeXmas",
       {"btnbabydress", "btnbabydress", "btnbabydress", "btnbabydress", "btnbabydress", "btnbabydress"},
       {"babydress2", "sleeves2"},
       {"babydress7", "sleeves7"}},
  };
  for (const Case& c : cases) {
    // An unknown id ends the whole test, not just this case, because the table is dereferenced to
    // build the rig.
    const RigTable* t = riggingTableFor(c.theme);
    ASSERT_NE(t, nullptr) << c.theme;
    // Each case opens its own rig, so no counter or hidden item is carried over from the case
    // before.
    PackRig rig(*t);
    // The taps made so far, kept only to name the sequence in a failure message.
    std::string taps;
    for (const char* b : c.taps) {
      rig.tapOn(b);
      taps += std::string(" ") + b;
    }
    for (const char* name : c.shown) EXPECT_TRUE(rig.shows(name)) << c.theme << " after" << taps << ": " << name;
    for (const char* name : c.hidden) EXPECT_FALSE(rig.shows(name)) << c.theme << " after" << taps << ": " << name;
  }
}
