/*
 * Declares a family of free functions with one signature: each takes the canvas by mutable
 * reference, draws a setting on it and returns nothing. The royal.cpp painters start by filling
 * the whole background and then layer shapes from back to front, so a painter has to run before
 * whatever should stand in front of its setting. Variation also travels through the canvas: some
 * painters read its v to pick colours or the time of day, which is why no variant parameter
 * appears here.
 */
#pragma once
// The painters of the settings, one per setting, in files by kind of place: outdoor.cpp, water.cpp,
// night.cpp, town.cpp, indoor.cpp, stage.cpp and royal.cpp. Internal to the backdrops.

#include "tools/artgen/backdrops/canvas.h"

namespace frk::artgen::backdrop {

// outdoor.cpp
void paintFairyMeadow(Canvas& c);
void paintSpringMeadow(Canvas& c);
void paintPlayground(Canvas& c);
void paintFarm(Canvas& c);
void paintSavanna(Canvas& c);
void paintJungle(Canvas& c);
void paintVegetableGarden(Canvas& c);
void paintAutumnForest(Canvas& c);
void paintWoodland(Canvas& c);
void paintBackyard(Canvas& c);
void paintStable(Canvas& c);
void paintPasture(Canvas& c);
void paintBambooForest(Canvas& c);
void paintStrawberryField(Canvas& c);
void paintParkBench(Canvas& c);
void paintCityPark(Canvas& c);
void paintPrairie(Canvas& c);
void paintRanch(Canvas& c);
void paintArmyCamp(Canvas& c);
void paintSunsetHill(Canvas& c);
void paintRoyalGarden(Canvas& c);
void paintJapaneseGarden(Canvas& c);
void paintCampus(Canvas& c);
void paintRainyCampus(Canvas& c);
void paintSnowyHills(Canvas& c);
void paintNorthPole(Canvas& c);

// water.cpp
void paintCoralReef(Canvas& c);
void paintMermaidLagoon(Canvas& c);
void paintShipwreck(Canvas& c);
void paintBeach(Canvas& c);
void paintPool(Canvas& c);
void paintPirateShip(Canvas& c);

// night.cpp
void paintFairyNight(Canvas& c);
void paintCastleNight(Canvas& c);
void paintHauntedNight(Canvas& c);
void paintNightCity(Canvas& c);
void paintRooftop(Canvas& c);
void paintFoggyStreet(Canvas& c);

// town.cpp
void paintShoppingStreet(Canvas& c);
void paintPunkAlley(Canvas& c);
void paintHighway(Canvas& c);
void paintBuildingSite(Canvas& c);
void paintPoliceStation(Canvas& c);
void paintFunfair(Canvas& c);
void paintAirfield(Canvas& c);
void paintEgypt(Canvas& c);
void paintSpanishPlaza(Canvas& c);
void paintBullring(Canvas& c);
void paintStoneAge(Canvas& c);

// indoor.cpp
void paintRoom(Canvas& c);
void paintBirthdayParty(Canvas& c);
void paintRestaurant(Canvas& c);
void paintOffice(Canvas& c);
void paintClassroom(Canvas& c);
void paintArtStudio(Canvas& c);
void paintBalletStudio(Canvas& c);
void paintCozyRoom(Canvas& c);
void paintSchoolHallway(Canvas& c);
void paintHospital(Canvas& c);
void paintReception(Canvas& c);
void paintAirplaneCabin(Canvas& c);
void paintCafe(Canvas& c);
void paintBridalBoutique(Canvas& c);
void paintChristmasFireside(Canvas& c);
void paintRetroDiner(Canvas& c);
void paintFortuneTent(Canvas& c);

// stage.cpp
void paintRockConcert(Canvas& c);
void paintDiscoParty(Canvas& c);
void paintPopStage(Canvas& c);
void paintRedCarpet(Canvas& c);

// royal.cpp
void paintBallroom(Canvas& c);
// Shares its castle drawing with paintFairytaleCastle; the two differ in colours, base height and
// surroundings, so a change to the common helper shows in both.
void paintPrincessCastle(Canvas& c);
void paintFairytaleCastle(Canvas& c);
void paintThroneRoom(Canvas& c);
void paintFortress(Canvas& c);
// Two scenes in one: an even v on the canvas gives the day sky, an odd v the night sky.
void paintArabianPalace(Canvas& c);
// The parity of the canvas's v changes only one colour of the flower arch here.
void paintWeddingChapel(Canvas& c);
void paintIndianWedding(Canvas& c);
void paintLanternHall(Canvas& c);

}  // namespace frk::artgen::backdrop
