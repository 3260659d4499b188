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
  art.promoPopup = find(kPromoPopupName);
  art.containerMoreApp = find("containerMoreApp");
  art.containerMoreAppCover = find("containerMoreAppCover");
  art.exitDialog = find(kExitDialogName);
  art.makeup_thumb = find("makeup_thumb");
  art.contest_thumb = find("contest_thumb");
  art.pbcontainer = find("pbcontainer");
  art.downAlertBox = find("downAlertBox");
  art.emptySpace = find("emptySpace");
  art.loadingImg = find("loadingImg");
  art.backgroundCover = find(kBackgroundCoverName);
  return art;
}

}  // namespace frk::shell
