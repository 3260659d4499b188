#pragma once
// The fields of the shell that several of its parts share.

#include <limits>
#include <string>
#include <vector>

#include "platform/display/clip.h"

namespace frk::shell {

// One promoted app: its icon file in moreApp/, its title (the same in every language) and store link.
struct PromotedApp {
  std::string icon;
  std::string title;
  std::string link;
};

struct ShellState {
  std::string _lang;            // the current language code
  bool homeScene = false;       // the home is shown
  bool backKey1 = false;        // the exit dialog was asked for by the back key
  bool firstTime = true;        // no home entry has opened the more-apps dialog yet
  std::string curTheme;         // theme id being opened or shown
  double themeNo = std::numeric_limits<double>::quiet_NaN();  // its catalogue index
  bool loadExtMovie = false;    // the theme's movie comes from a pack
  Point scrollPt;               // the home grid's saved scroll position
  ClipPtr mcExt;                // root clip of the loaded theme movie
  std::vector<PromotedApp> moreApp2DArry;  // the promoted list, shuffled at each home entry

  int themeIndex() const { return themeNo == themeNo ? static_cast<int>(themeNo) : -1; }
};

// Clips that the shell's art places; the shell expects each from its constructor on.
struct PlacedArt {
  DisplayPtr adcover;                // the promo pop-up
  DisplayPtr containerMoreApp;       // the more-apps dialog
  DisplayPtr containerMoreAppCover;  // its backdrop
  DisplayPtr containerMoreApp1;      // the exit dialog
  DisplayPtr makeup_thumb, contest_thumb;  // the promo banners
  DisplayPtr pbcontainer;            // the download progress bar
  DisplayPtr downAlertBox;           // the download alert
  DisplayPtr emptySpace;             // the grid's bottom spacer
  DisplayPtr loadingImg;             // the loading indicator
  DisplayPtr dialogBoxViewBlue;      // the background cover
  DisplayPtr internetStatusTF;       // the download status line (made by the constructor)
};

}  // namespace frk::shell
