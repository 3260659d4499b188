#pragma once
// Where a theme takes place. Each setting has one backdrop, drawn by the same painter on the theme's
// square thumbnail and behind its dress-up stage, so the two show the same place; themes share a
// setting only when their names share what it shows (two mermaid themes, two office themes).

#include <string>

#include "platform/display/clip.h"
#include "platform/display/shape.h"

namespace frk::artgen {

// clang-format off
enum class Setting {
  Room,  // a plain bedroom: the place of a look not written yet
  BirthdayParty, FairyMeadow, FairyNight, CoralReef, MermaidLagoon, Shipwreck, ShoppingStreet, PunkAlley,
  RainyCampus, Restaurant, Beach, CastleNight, JapaneseGarden, Campus, RockConcert, Ballroom, DiscoParty, Office,
  SpringMeadow, WeddingChapel, SnowyHills, NightCity, PirateShip, Ranch, ArmyCamp, PrincessCastle, ArabianPalace,
  Prairie, Fortress, ArtStudio, BalletStudio, RoyalGarden, Playground, HauntedNight, FoggyStreet, Farm, Classroom,
  Savanna, Jungle, VegetableGarden, AutumnForest, Woodland, CozyRoom, Backyard, Stable, Pasture, BambooForest,
  PopStage, SchoolHallway, NorthPole, StrawberryField, Hospital, Egypt, ParkBench, Rooftop, Bullring, Airfield,
  SunsetHill, RedCarpet, IndianWedding, Highway, BuildingSite, FortuneTent, PoliceStation, Reception,
  AirplaneCabin, Cafe, BridalBoutique, ChristmasFireside, ThroneRoom, Pool, Funfair, CityPark, RetroDiner,
  StoneAge, LanternHall, SpanishPlaza, FairytaleCastle,
};
// clang-format on
inline constexpr Setting kLastSetting = Setting::FairytaleCastle;

// "japanesegarden"..., for contact sheets and traces.
const char* settingName(Setting s);
// Draws the setting over (0, 0, w, h), its corners rounded by `radius` (0 for the stage). `variant`
// shifts its colours or time of day, so that two related themes sharing it still differ.
void drawSetting(Shape& s, Setting setting, int variant, double w, double h, double radius);
// The same as the dress-up stage's backdrop: a one-frame clip named `name`, exactly w x h.
ClipPtr makeSettingBackdrop(std::string name, Setting setting, int variant, double w, double h);
// Where a thumbnail's figures stand on it, as a share of the height from the top.
double settingGround(Setting s);

}  // namespace frk::artgen
