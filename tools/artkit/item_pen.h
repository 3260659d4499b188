#pragma once
// What every item drawer is handed: the figure's anchors in reference units, the item's colours, its
// cut, and the shape to draw into. Internal to the toolkit.

#include <string>
#include <vector>

#include "platform/display/clip.h"
#include "platform/display/shape.h"
#include "tools/artkit/anchors.h"
#include "tools/artkit/ink.h"
#include "tools/artkit/item_kind.h"
#include "tools/artkit/item_style.h"
#include "tools/artkit/palette.h"
#include "tools/artkit/path_kit.h"

namespace frk::art {

struct Pen {
  const Anchors& r;  // reference units
  Scheme c;
  int cut = 0;    // 0-based cut within the type's run
  int index = 1;  // the item's number
  double line = 5;
  bool boy = false;
  ItemKind kind;
  Clip& clip;
  Style style = Style::Auto;  // resolved: what the item depicts
  Shape* s = nullptr;         // the current shape

  // Whether a dress style draws its bodice and its skirt: a "dresst" list has only the one, "dressb" the other.
  bool wantsTop() const { return kind.type != ItemType::DressSkirt; }
  bool wantsSkirt() const { return kind.type != ItemType::DressTop; }

  // Starts another shape above the ones so far (a translucent veil over a solid comb, say).
  Shape& layer(const std::string& name);

  // Shorthands in the item's colours.
  void body(Path p) { shaded(*s, std::move(p), c.main, c.ink, line); }
  void body(Path p, Argb fill) { shaded(*s, std::move(p), fill, c.ink, line); }
  void merged(const std::vector<Path>& ps) { silhouette(*s, ps, c.main, c.ink, line / 2); }
  void merged(const std::vector<Path>& ps, Argb fill) { silhouette(*s, ps, fill, c.ink, line / 2); }
  void trim(Path p) { flat(*s, std::move(p), c.accent, c.ink, line * 0.6); }
  void trim(Path p, Argb fill) { flat(*s, std::move(p), fill, c.ink, line * 0.6); }
  void plain(Path p, Argb fill) { flat(*s, std::move(p), fill); }
  void seam(Path p, double w = 3) { stroke(*s, std::move(p), withAlpha(c.ink, 0.55), w); }
  void line_(Path p, Argb ink, double w) { stroke(*s, std::move(p), ink, w); }
  void gem(double cx, double cy, double rad, Argb colour);
  // Pearls take a tint of the item's colour, so that pearl items differ too.
  void pearl(double cx, double cy, double rad);
  void pearl(double cx, double cy, double rad, Argb colour);
};

// The drawers, one per family of types (item_*.cpp).
void drawHair(Pen& p);
void drawTop(Pen& p);
void drawBottom(Pen& p);
void drawDress(Pen& p, bool bodice, bool skirtPart);
void drawJacket(Pen& p);
void drawSleeves(Pen& p);
void drawBikini(Pen& p);
void drawSarong(Pen& p);
void drawSari(Pen& p);
void drawShoes(Pen& p, bool sandals);
void drawSocks(Pen& p, bool stockings);
void drawNecklace(Pen& p);
void drawEarrings(Pen& p);
void drawBracelet(Pen& p);
void drawGloves(Pen& p);
void drawHandAccessory(Pen& p);
void drawBelt(Pen& p);
void drawGlasses(Pen& p);
void drawMask(Pen& p);
void drawBeard(Pen& p);
void drawHat(Pen& p);
void drawTiara(Pen& p, bool crown);
void drawHeadband(Pen& p);
void drawHeadFlowers(Pen& p);
void drawHelmet(Pen& p);
void drawVeil(Pen& p);
void drawCloak(Pen& p);
void drawFur(Pen& p);
void drawScarf(Pen& p);
void drawWings(Pen& p);
void drawTail(Pen& p, bool finOnly);
void drawPurse(Pen& p);
void drawHeld(Pen& p);  // object, gift, flowers, guitar, gun, fan, fish
void drawGeneric(Pen& p);
void drawSkin(Pen& p);
void drawTattoo(Pen& p);

// How many cuts each drawer cycles through.
int cutsOf(ItemType t);

// The styles drawn by code of their own (item_style_*.cpp), each with the cuts of its style table entry.
using StyleDrawer = void (*)(Pen&);
void drawKimono(Pen& p);
void drawPetalDress(Pen& p);
void drawSchoolDress(Pen& p);
void drawSchoolBlazer(Pen& p);
void drawRaincoat(Pen& p);
void drawShellTop(Pen& p);
void drawBikiniTop(Pen& p);
void drawBandTee(Pen& p);
void drawPetalTop(Pen& p);
void drawPartyTop(Pen& p);
void drawOfficeBlouse(Pen& p);
void drawSuit(Pen& p);
void drawPrinceCoat(Pen& p);
void drawHawaiianShirt(Pen& p);
void drawSwimShirt(Pen& p);
void drawPartyShirt(Pen& p);
void drawVarsityJacket(Pen& p);
void drawPleatedSkirt(Pen& p);
void drawPlaidSkirt(Pen& p);
void drawPencilSkirt(Pen& p);
void drawPetalSkirt(Pen& p);
void drawBoardShorts(Pen& p);
void drawSuitTrousers(Pen& p);
void drawBreeches(Pen& p);
void drawLeatherTrousers(Pen& p);
void drawGeta(Pen& p);
void drawRainBoots(Pen& p);
void drawFlipFlops(Pen& p);
void drawCombatBoots(Pen& p);
void drawRidingBoots(Pen& p);
void drawOxfords(Pen& p);
void drawFlippers(Pen& p);
void drawFairySlippers(Pen& p);
void drawKanzashi(Pen& p);
void drawFlowerCrown(Pen& p);
void drawShellTiara(Pen& p);
void drawPartyHat(Pen& p);
void drawFedora(Pen& p);
void drawShoppingBags(Pen& p);
void drawPaperParasol(Pen& p);
void drawTrident(Pen& p);
void drawSeashell(Pen& p);
void drawBouquet(Pen& p);
void drawBalloons(Pen& p);
void drawMicrophone(Pen& p);
void drawSpikedChoker(Pen& p);
void drawShellNecklace(Pen& p);
void drawStuddedCuff(Pen& p);
// Santa, weddings, best friends and mother and baby:
void drawSantaHat(Pen& p);
void drawSantaCoat(Pen& p);
void drawSantaSkirt(Pen& p);
void drawSantaBoots(Pen& p);
void drawChristmasGift(Pen& p);
void drawChristmasDress(Pen& p);
void drawBridalGown(Pen& p);
void drawWeddingVeil(Pen& p);
void drawFlowerVeil(Pen& p);
void drawFairyGown(Pen& p);
void drawBeachGown(Pen& p);
void drawBridesmaidGown(Pen& p);
void drawCaveDress(Pen& p);
void drawBoneNecklace(Pen& p);
void drawBoneEarrings(Pen& p);
void drawFurWraps(Pen& p);
void drawWeddingSari(Pen& p);
void drawBridalCollar(Pen& p);
void drawTikka(Pen& p);
void drawJhumka(Pen& p);
void drawQipao(Pen& p);
void drawPhoenixCrown(Pen& p);
void drawTasselEarrings(Pen& p);
void drawStrawberryDress(Pen& p);
void drawStrawberryCharm(Pen& p);
void drawQueenGown(Pen& p);
void drawSwimBottom(Pen& p);
void drawPufferJacket(Pen& p);
void drawSweater(Pen& p);
void drawSnowBoots(Pen& p);
void drawSwingDress(Pen& p);
void drawGinghamTop(Pen& p);
void drawBridalBouquet(Pen& p);
// kids, animals and pets:
void drawPainterSmock(Pen& p);
void drawTutuDress(Pen& p);
void drawBalletShoes(Pen& p);
void drawSportsJersey(Pen& p);
void drawHalloweenCostume(Pen& p);
void drawCheckShirt(Pen& p);
void drawSafariShirt(Pen& p);
void drawMandarinTop(Pen& p);
void drawPrinceCrown(Pen& p);
void drawDeerstalker(Pen& p);
void drawPithHelmet(Pen& p);
void drawHairBow(Pen& p);
void drawRidingHelmet(Pen& p);
void drawConicalHat(Pen& p);
void drawPaintPalette(Pen& p);
void drawPlayKite(Pen& p);
void drawPlayBall(Pen& p);
void drawTreatPail(Pen& p);
void drawBanana(Pen& p);
void drawAcorn(Pen& p);
void drawHoneyPot(Pen& p);
void drawBambooCane(Pen& p);
void drawPetCollar(Pen& p);
void drawFlowerLei(Pen& p);
void drawBeadCollar(Pen& p);
void drawCostumeMask(Pen& p);
void drawFairyFrock(Pen& p);
void drawCardigan(Pen& p);
// kissing-couple pack and costume:
void drawCapedSuit(Pen& p);
void drawNurseDress(Pen& p);
void drawDoctorCoat(Pen& p);
void drawArmour(Pen& p);
void drawWarriorSkirt(Pen& p);
void drawGladiatorSandals(Pen& p);
void drawGoldCuff(Pen& p);
void drawEgyptianDress(Pen& p);
void drawPharaohCrown(Pen& p);
void drawBroadCollar(Pen& p);
void drawPharaohSceptre(Pen& p);
void drawBridalVeil(Pen& p);
void drawMatadorSuit(Pen& p);
void drawMontera(Pen& p);
void drawFlamencoDress(Pen& p);
void drawPilotCap(Pen& p);
void drawPilotJacket(Pen& p);
void drawOfficeThing(Pen& p);
void drawHairClip(Pen& p);
void drawVampireCloak(Pen& p);
void drawWitchDress(Pen& p);
void drawSpookyThing(Pen& p);
void drawSpookyMask(Pen& p);
void drawGlamTop(Pen& p);
void drawDiamondNecklace(Pen& p);
void drawBridalSari(Pen& p);
void drawMaangTikka(Pen& p);
void drawKundanNecklace(Pen& p);
void drawBangles(Pen& p);
void drawJacketSleeves(Pen& p);
void drawShirtSleeves(Pen& p);
void drawCasualShirt(Pen& p);
// girls and princesses:
void drawSnowParka(Pen& p);
void drawKnitSweater(Pen& p);
void drawFurBoots(Pen& p);
void drawHeroSuit(Pen& p);
void drawHeroCape(Pen& p);
void drawHeroMask(Pen& p);
void drawTricorn(Pen& p);
void drawPirateBlouse(Pen& p);
void drawCutlass(Pen& p);
void drawWesternShirt(Pen& p);
void drawWesternBoots(Pen& p);
void drawNeckerchief(Pen& p);
void drawSixShooter(Pen& p);
void drawCamoShirt(Pen& p);
void drawCargoTrousers(Pen& p);
void drawArmyCap(Pen& p);
void drawDogTags(Pen& p);
void drawFieldRifle(Pen& p);
void drawFlowerBasket(Pen& p);
void drawSpringBlouse(Pen& p);
void drawBeachBall(Pen& p);
void drawFlamenco(Pen& p);
void drawHairFlower(Pen& p);
void drawHaremSuit(Pen& p);
void drawFaceVeil(Pen& p);
void drawMagicLamp(Pen& p);
void drawCurledSlippers(Pen& p);
void drawFringeDress(Pen& p);
void drawFeatherBand(Pen& p);
void drawMoccasins(Pen& p);
void drawDreamcatcher(Pen& p);
void drawArmourDress(Pen& p);
void drawWarShield(Pen& p);
void drawSceptre(Pen& p);
void drawBrideBouquet(Pen& p);
void drawPearlString(Pen& p);
void drawBlossomWreath(Pen& p);
// teen, career and girl style:
void drawMotoJacket(Pen& p);
void drawCarriedHelmet(Pen& p);
void drawSiteHardHat(Pen& p);
void drawSafetyVest(Pen& p);
void drawHandTool(Pen& p);
void drawBeltedTrench(Pen& p);
void drawMagnifyingGlass(Pen& p);
void drawStrawSunHat(Pen& p);
void drawDungarees(Pen& p);
void drawHarvestBasket(Pen& p);
void drawScarfedHair(Pen& p);
void drawShawlDress(Pen& p);
void drawCoinNecklace(Pen& p);
void drawCrystalBall(Pen& p);
void drawNursingCap(Pen& p);
void drawNursingDress(Pen& p);
void drawStethoscope(Pen& p);
void drawFirstAidKit(Pen& p);
void drawPatrolCap(Pen& p);
void drawPatrolShirt(Pen& p);
void drawWalkieTalkie(Pen& p);
void drawClipboard(Pen& p);
void drawPillboxHat(Pen& p);
void drawFlightUniform(Pen& p);
void drawCabinCase(Pen& p);
void drawDinerCap(Pen& p);
void drawApronDress(Pen& p);
void drawServingTray(Pen& p);
void drawSchoolVest(Pen& p);
void drawBookBag(Pen& p);
void drawStarJacket(Pen& p);
void drawPufferCoat(Pen& p);
void drawKnitMittens(Pen& p);
void drawSequinDress(Pen& p);
void drawBriefcase(Pen& p);
void drawSprayCan(Pen& p);
void drawLaceGown(Pen& p);
void drawSheathDress(Pen& p);
// The style's own drawer; null for a style drawn by its type's own cuts.
StyleDrawer styleDrawer(Style s);

}  // namespace frk::art
