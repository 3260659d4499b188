#pragma once
// The shell movie's dialogs: the more-apps page and its backdrop, the exit question, the promo pop-up
// and the saving pop-up. Names are the ones the shell looks children up by.

#include "platform/display/clip.h"

namespace frk::artgen {

// The more-apps page's authored size; its origin is its centre.
inline constexpr double kMoreAppsWidth = 1080;
inline constexpr double kMoreAppsHeight = 1900;

// containerMoreAppCover: a translucent dark sheet about 1200 x 2100 round its centre.
ClipPtr makeMoreAppsCover();
// containerMoreApp: title blocks appName1 / appName2 (each with "start" and logoTxt/logoTF), the
// moreAppTag ribbon and the slots img0..img5, round its centre.
ClipPtr makeMoreAppsDialog();
// containerMoreApp1: the exit question, origin at the middle of its top edge.
ClipPtr makeExitDialog();
// adcover: the promo pop-up (kidPopup and cancelbtn) round its centre.
ClipPtr makePromoPopup();
// saving: a dimmed sheet and a panel round its centre, with the SavingSpinner clip "Saving".
ClipPtr makeSavingPopup();

}  // namespace frk::artgen
