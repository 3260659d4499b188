#include "shell/placed_art.h"

#include "platform/loop/trace.h"

namespace frk::shell {

PlacedArt findPlacedArt(const Container& root) {
  auto find = [&root](const char* name) {
    DisplayPtr c = root.childByName(name);
    if (!c) trace(std::string("shell: the art places no \"") + name + "\"");
    return c;
  };
  PlacedArt art;
  art.promoPopup = find(names::kPromoPopup);
  art.containerMoreApp = find(names::kMoreAppsDialog);
  art.containerMoreAppCover = find(names::kMoreAppsCover);
  art.exitDialog = find(names::kExitDialog);
  art.makeup_thumb = find(names::kMakeupBanner);
  art.contest_thumb = find(names::kContestBanner);
  art.pbcontainer = find(names::kProgressBar);
  art.downAlertBox = find(names::kDownloadAlert);
  art.emptySpace = find(names::kEmptySpace);
  art.loadingImg = find(names::kLoadingImg);
  art.backgroundCover = find(names::kBackgroundCover);
  return art;
}

}  // namespace frk::shell
