/*
 * Describes what a button press does as constant lists of steps, which stepsOf hands out by
 * handler; nothing is hidden or shown here. A step picks a list by its role and an item in it by a
 * counter or a fixed place. Each sequence hides first, advances one counter and then shows,
 * because the old item can be found only while its counter still holds the old place. Handlers
 * used together in a theme must agree on the counter for a role, or one would hide a different
 * item from the one the other has shown.
 */
#include "packs/rigging_handlers.h"

#include <array>

namespace frk::packs {

namespace {

using Op = Step::Op;
using R = Role;
using C = Counter;

constexpr Step hide(R r, C c) { return {Op::Hide, r, c}; }
constexpr Step show(R r, C c) { return {Op::Show, r, c}; }
// The role is the list whose length bounds the counter, not something that is hidden or shown.
constexpr Step advance(C c, R over) { return {Op::Advance, over, c}; }
// The place selects the item here, so the counter is only there to fill its field.
constexpr Step hideAt(R r, int place) { return {Op::Hide, r, C::Own, place}; }

// At place 1 this hides item 1, moves the counter to 2 and shows item 2. Advancing first would
// leave item 1 on screen.
constexpr std::array kChangeImg = {hide(R::Own, C::Own), advance(C::Own, R::Own), show(R::Own, C::Own)};

// Garments and sleeves move together, by the garments' length.
constexpr std::array kChangeGirlDress = {hide(R::GirlDress, C::X1), hide(R::GirlDressSlives, C::X1),
                                         advance(C::X1, R::GirlDress), show(R::GirlDress, C::X1),
                                         show(R::GirlDressSlives, C::X1)};
// Same shape as the girl's pair but on x2, so a theme with both pairs, such as WinterBff, steps
// them separately.
constexpr std::array kChangeBoyDress = {hide(R::BoyDress, C::X2), hide(R::BoyDressSlives, C::X2),
                                        advance(C::X2, R::BoyDress), show(R::BoyDress, C::X2),
                                        show(R::BoyDressSlives, C::X2)};

// Top x5, bottom x3, dress x4: a half takes the dress off and brings the other half back as it was.
constexpr std::array kChangeTopHideDress = {hide(R::GirlTop, C::X5), hide(R::GirlDress, C::X4),
                                            advance(C::X5, R::GirlTop), show(R::GirlTop, C::X5),
                                            show(R::GirlBottom, C::X3)};
// Mirrors the top's steps: only x3 advances, and the top is shown again at the unchanged x5.
constexpr std::array kChangeBottomHideDress = {hide(R::GirlBottom, C::X3), hide(R::GirlDress, C::X4),
                                               advance(C::X3, R::GirlBottom), show(R::GirlBottom, C::X3),
                                               show(R::GirlTop, C::X5)};
// x5 and x3 are read but not advanced, which is what lets a later top or bottom press restore the
// other half as it was.
constexpr std::array kChangeDressHideTopBottom = {hide(R::GirlDress, C::X4), hide(R::GirlTop, C::X5),
                                                  hide(R::GirlBottom, C::X3), advance(C::X4, R::GirlDress),
                                                  show(R::GirlDress, C::X4)};
// The office girl's dress also takes off the jackets at places 0 to 3, whichever the jacket button shows.
constexpr std::array kChangeDressHideTopBottomQx1 = {
    hide(R::GirlDress, C::X4),     hide(R::GirlTop, C::X5),       hide(R::GirlBottom, C::X3),
    hideAt(R::GirlDressSlives, 0), hideAt(R::GirlDressSlives, 1), hideAt(R::GirlDressSlives, 2),
    hideAt(R::GirlDressSlives, 3), advance(C::X4, R::GirlDress),  show(R::GirlDress, C::X4)};

// Dress x1, top or bikini x2.
constexpr std::array kQx3ChangeSadi = {hide(R::GirlDress, C::X1), hide(R::GirlTop, C::X2), advance(C::X1, R::GirlDress),
                                       show(R::GirlDress, C::X1)};
// Hides the same two items as the dress handler and differs only in advancing and showing x2.
constexpr std::array kQx3ChangeTop = {hide(R::GirlDress, C::X1), hide(R::GirlTop, C::X2), advance(C::X2, R::GirlTop),
                                      show(R::GirlTop, C::X2)};
// Has no step for GirlTop, so the bikini stays as it is under the dress.
constexpr std::array kQx3ChangeBeachDress = {hide(R::GirlDress, C::X1), advance(C::X1, R::GirlDress),
                                             show(R::GirlDress, C::X1)};
constexpr std::array kQx3ChangeBeachBikini = {hide(R::GirlDress, C::X1), hide(R::GirlTop, C::X2),
                                              advance(C::X2, R::GirlTop), show(R::GirlTop, C::X2)};

}  // namespace

// The arrays have static storage, so the returned span stays valid for the whole run; a span also
// hides that their lengths differ, from three steps to nine.
std::span<const Step> stepsOf(Handler h) {
  switch (h) {
    case Handler::ChangeImg: return kChangeImg;
    case Handler::ChangeGirlDress: return kChangeGirlDress;
    case Handler::ChangeBoyDress: return kChangeBoyDress;
    case Handler::ChangeTopHideDress: return kChangeTopHideDress;
    case Handler::ChangeBottomHideDress: return kChangeBottomHideDress;
    case Handler::ChangeDressHideTopBottom: return kChangeDressHideTopBottom;
    case Handler::ChangeDressHideTopBottomQx1: return kChangeDressHideTopBottomQx1;
    case Handler::Qx3ChangeSadi: return kQx3ChangeSadi;
    case Handler::Qx3ChangeTop: return kQx3ChangeTop;
    case Handler::Qx3ChangeBeachDress: return kQx3ChangeBeachDress;
    case Handler::Qx3ChangeBeachBikini: return kQx3ChangeBeachBikini;
  }
  // Reached only by a value that no case names; the empty span means a press with no steps.
  return {};
}

}  // namespace frk::packs
