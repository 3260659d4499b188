#pragma once
// The clips that the shell's art places on the main timeline, found once at start-up and handed to the
// parts that use them. A field keeps the art's name where that name says what the clip is; the others
// name its role, with the art's name beside it.

#include "platform/display/container.h"
#include "platform/loop/trace.h"
#include "shell/shell_art_names.h"

namespace frk::shell {

struct PlacedArt {
  DisplayPtr promoPopup;                   // names::kPromoPopup
  DisplayPtr moreAppsDialog;               // names::kMoreAppsDialog
  DisplayPtr moreAppsCover;                // names::kMoreAppsCover: its backdrop
  DisplayPtr exitDialog;                   // names::kExitDialog
  DisplayPtr makeupBanner, contestBanner;  // names::kMakeupBanner, kContestBanner: the promo banners
  DisplayPtr progressBar;                  // names::kProgressBar: the download progress bar
  DisplayPtr downAlertBox;                 // the download alert
  DisplayPtr emptySpace;                   // the grid's bottom spacer
  DisplayPtr loadingImg;                   // the loading indicator
  DisplayPtr backgroundCover;              // names::kBackgroundCover: shown while the app is in the background
};

// Each clip by its name among the root's children; a missing one is left empty, with a trace line.
PlacedArt findPlacedArt(const Container& root, Trace& trace);

}  // namespace frk::shell
