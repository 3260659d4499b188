/*
 * Looks up the shell's clips by name and returns them in one struct, leaving the root's children
 * as they are.
 */
#include "shell/placed_art.h"

#include "platform/loop/trace.h"

namespace frk::shell {

PlacedArt findPlacedArt(const Container& root, Trace& trace) {
  auto find = [&root, &trace](const char* name) {
    DisplayPtr c = root.childByName(name);
    // A missing clip does not stop start-up: its field stays null, so whoever uses a field has to
    // test it first.
    if (!c) trace(std::string("shell: the art places no \"") + name + "\"");
    return c;
  };
  PlacedArt art;
  art.promoPopup = find(names::kPromoPopup);
  art.moreAppsDialog = find(names::kMoreAppsDialog);
  art.moreAppsCover = find(names::kMoreAppsCover);
  art.exitDialog = find(names::kExitDialog);
  art.makeupBanner = find(names::kMakeupBanner);
  art.contestBanner = find(names::kContestBanner);
  art.progressBar = find(names::kProgressBar);
  art.downAlertBox = find(names::kDownloadAlert);
  art.emptySpace = find(names::kEmptySpace);
  art.loadingImg = find(names::kLoadingImg);
  art.backgroundCover = find(names::kBackgroundCover);
  return art;
}

}  // namespace frk::shell
