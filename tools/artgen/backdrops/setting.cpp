/*
 * Turns a Setting into drawn scenery by way of one constexpr table that pairs each enum value with
 * a name and a painter function. The name lookup and the drawing both search that table through
 * caseFor, so a setting's label and picture come from the same row. Drawing wraps the target shape
 * in a Canvas, lets the painter fill it, and then hands the finished shape to keepInside. The
 * stage backdrop is the same drawing with square corners, put in a one-frame clip. The ground
 * height is kept apart from the table, in a small switch with a default.
 */
#include "tools/artgen/backdrops/setting.h"

#include "tools/artgen/backdrops/painters.h"
#include "tools/artgen/case_table.h"

namespace frk::artgen {

namespace {

using namespace backdrop;

// Both fields are plain pointers, to a string literal and to a free function, which is what lets
// the table below be constexpr. A painter returns nothing and receives its shape, size and variant
// through the Canvas alone, so one signature fits each row.
struct Painter {
  const char* name;
  void (*paint)(Canvas&);
};

// One painter per setting, in the enum's order.
constexpr Case<Setting, Painter> kPainters[] = {
    {Setting::Room, {"room", paintRoom}},
    {Setting::BirthdayParty, {"birthdayparty", paintBirthdayParty}},
    {Setting::FairyMeadow, {"fairymeadow", paintFairyMeadow}},
    {Setting::FairyNight, {"fairynight", paintFairyNight}},
    {Setting::CoralReef, {"coralreef", paintCoralReef}},
    {Setting::MermaidLagoon, {"mermaidlagoon", paintMermaidLagoon}},
    {Setting::Shipwreck, {"shipwreck", paintShipwreck}},
    {Setting::ShoppingStreet, {"shoppingstreet", paintShoppingStreet}},
    {Setting::PunkAlley, {"punkalley", paintPunkAlley}},
    {Setting::RainyCampus, {"rainycampus", paintRainyCampus}},
    {Setting::Restaurant, {"restaurant", paintRestaurant}},
    {Setting::Beach, {"beach", paintBeach}},
    {Setting::CastleNight, {"castlenight", paintCastleNight}},
    {Setting::JapaneseGarden, {"japanesegarden", paintJapaneseGarden}},
    {Setting::Campus, {"campus", paintCampus}},
    {Setting::RockConcert, {"rockconcert", paintRockConcert}},
    {Setting::Ballroom, {"ballroom", paintBallroom}},
    {Setting::DiscoParty, {"discoparty", paintDiscoParty}},
    {Setting::Office, {"office", paintOffice}},
    {Setting::SpringMeadow, {"springmeadow", paintSpringMeadow}},
    {Setting::WeddingChapel, {"weddingchapel", paintWeddingChapel}},
    {Setting::SnowyHills, {"snowyhills", paintSnowyHills}},
    {Setting::NightCity, {"nightcity", paintNightCity}},
    {Setting::PirateShip, {"pirateship", paintPirateShip}},
    {Setting::Ranch, {"ranch", paintRanch}},
    {Setting::ArmyCamp, {"armycamp", paintArmyCamp}},
    {Setting::PrincessCastle, {"princesscastle", paintPrincessCastle}},
    {Setting::ArabianPalace, {"arabianpalace", paintArabianPalace}},
    {Setting::Prairie, {"prairie", paintPrairie}},
    {Setting::Fortress, {"fortress", paintFortress}},
    {Setting::ArtStudio, {"artstudio", paintArtStudio}},
    {Setting::BalletStudio, {"balletstudio", paintBalletStudio}},
    {Setting::RoyalGarden, {"royalgarden", paintRoyalGarden}},
    {Setting::Playground, {"playground", paintPlayground}},
    {Setting::HauntedNight, {"hauntednight", paintHauntedNight}},
    {Setting::FoggyStreet, {"foggystreet", paintFoggyStreet}},
    {Setting::Farm, {"farm", paintFarm}},
    {Setting::Classroom, {"classroom", paintClassroom}},
    {Setting::Savanna, {"savanna", paintSavanna}},
    {Setting::Jungle, {"jungle", paintJungle}},
    {Setting::VegetableGarden, {"vegetablegarden", paintVegetableGarden}},
    {Setting::AutumnForest, {"autumnforest", paintAutumnForest}},
    {Setting::Woodland, {"woodland", paintWoodland}},
    {Setting::CozyRoom, {"cozyroom", paintCozyRoom}},
    {Setting::Backyard, {"backyard", paintBackyard}},
    {Setting::Stable, {"stable", paintStable}},
    {Setting::Pasture, {"pasture", paintPasture}},
    {Setting::BambooForest, {"bambooforest", paintBambooForest}},
    {Setting::PopStage, {"popstage", paintPopStage}},
    {Setting::SchoolHallway, {"schoolhallway", paintSchoolHallway}},
    {Setting::NorthPole, {"northpole", paintNorthPole}},
    {Setting::StrawberryField, {"strawberryfield", paintStrawberryField}},
    {Setting::Hospital, {"hospital", paintHospital}},
    {Setting::Egypt, {"egypt", paintEgypt}},
    {Setting::ParkBench, {"parkbench", paintParkBench}},
    {Setting::Rooftop, {"rooftop", paintRooftop}},
    {Setting::Bullring, {"bullring", paintBullring}},
    {Setting::Airfield, {"airfield", paintAirfield}},
    {Setting::SunsetHill, {"sunsethill", paintSunsetHill}},
    {Setting::RedCarpet, {"redcarpet", paintRedCarpet}},
    {Setting::IndianWedding, {"indianwedding", paintIndianWedding}},
    {Setting::Highway, {"highway", paintHighway}},
    {Setting::BuildingSite, {"buildingsite", paintBuildingSite}},
    {Setting::FortuneTent, {"fortunetent", paintFortuneTent}},
    {Setting::PoliceStation, {"policestation", paintPoliceStation}},
    {Setting::Reception, {"reception", paintReception}},
    {Setting::AirplaneCabin, {"airplanecabin", paintAirplaneCabin}},
    {Setting::Cafe, {"cafe", paintCafe}},
    {Setting::BridalBoutique, {"bridalboutique", paintBridalBoutique}},
    {Setting::ChristmasFireside, {"christmasfireside", paintChristmasFireside}},
    {Setting::ThroneRoom, {"throneroom", paintThroneRoom}},
    {Setting::Pool, {"pool", paintPool}},
    {Setting::Funfair, {"funfair", paintFunfair}},
    {Setting::CityPark, {"citypark", paintCityPark}},
    {Setting::RetroDiner, {"retrodiner", paintRetroDiner}},
    {Setting::StoneAge, {"stoneage", paintStoneAge}},
    {Setting::LanternHall, {"lanternhall", paintLanternHall}},
    {Setting::SpanishPlaza, {"spanishplaza", paintSpanishPlaza}},
    {Setting::FairytaleCastle, {"fairytalecastle", paintFairytaleCastle}},
};
// Checked while compiling, so a row out of step with the enum stops the build instead of pairing a
// setting with another one's picture. To add a setting, append it to the enum, move kLastSetting
// to it and add its row at the same position here.
static_assert(inKeyOrder(kPainters, kLastSetting));

}  // namespace

// The result points to a string literal, so it stays valid for the whole run and the caller must
// not free it. A value with no row gives "?" rather than null, so the result can go straight into
// a label or a trace.
const char* settingName(Setting s) {
  const Painter* p = caseFor(kPainters, s);
  return p ? p->name : "?";
}

// Paints into the shape the caller owns and keeps no reference to it afterwards. If the setting
// has no row, nothing is painted, but keepInside still runs on the shape.
void drawSetting(Shape& s, Setting setting, int variant, double w, double h, double radius) {
  Canvas c{s, w, h, radius, variant};
  if (const Painter* p = caseFor(kPainters, setting)) p->paint(c);
  // Has to come last, since it works on what the painter has already added. Painters may start
  // outside the picture on purpose: the first brick of the punk alley begins at -0.08.
  keepInside(s, w, h, radius);
}

// The clip carries the caller's name, while the shape within it carries the setting's own name, so
// the two can be told apart in the display tree. The name is taken by value and moved on, so a
// caller passing a temporary pays for no extra copy.
ClipPtr makeSettingBackdrop(std::string name, Setting setting, int variant, double w, double h) {
  auto clip = Clip::create(1);
  clip->setName(std::move(name));
  auto s = Shape::create();
  s->setName(settingName(setting));
  // Radius 0 leaves the corners square, as the backdrop fills the whole stage.
  drawSetting(*s, setting, variant, w, h, 0);
  clip->addChild(s);
  return clip;
}

// Two settings put the figures slightly higher than the rest: on a thumbnail 200 high, 0.93 gives
// 186 and 0.94 gives 188. The default also covers a setting added later, so a new one needs a case
// here only if its ground differs.
double settingGround(Setting s) {
  switch (s) {
    case Setting::CoralReef:
    case Setting::Shipwreck: return 0.93;
    default: return 0.94;
  }
}

}  // namespace frk::artgen
