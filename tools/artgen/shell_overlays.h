#pragma once
// The shell movie's placed art around the home grid: the cover shown while the app is in the background,
// the two promo banners, the grid's bottom spacer, the download progress bar and alert, and the loading
// indicator. Each is made with the name the shell finds it by.

#include "platform/display/clip.h"

namespace frk::artgen {

enum class Banner { Makeup, Contest };

// dialogBoxViewBlue: 1080 x 1920 from the top-left corner, hidden.
ClipPtr makeBackgroundCover();
// makeup_thumb / contest_thumb: 918 x 230 drawn, with kPromoBannerRoom of undrawn room above and below,
// the origin at the middle of the top edge of it all.
constexpr double kPromoBannerRoom = 40;
ClipPtr makePromoBanner(Banner which);
// emptySpace: one plain 1080 x 10 rectangle.
ClipPtr makeSpacer();
// pbcontainer: 1080 x 120 from the top-left corner, hidden.
ClipPtr makeProgressBar();
// downAlertBox: a 760 x 460 dialog from the top-left corner, hidden.
ClipPtr makeDownloadAlert();
// loadingImg: a BusyIndicator of twelve fading dots a1..a12, about 220 x 220 round its origin, hidden.
ClipPtr makeLoadingIndicator();

}  // namespace frk::artgen
