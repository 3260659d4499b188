#pragma once
// The names in the shell's movie that the shell looks up: its placed art, the children it reaches inside
// them, the library symbols it makes, the scenes it goes to and the classes its clips bind; and the
// folders of the assets it reads. The shell and the stand-in art generator both spell them from here.

#include <string>
#include <string_view>

namespace frk::shell::names {

// Placed art, children of the main movie's root.
inline constexpr const char* kBackgroundCover = "dialogBoxViewBlue";
inline constexpr const char* kMakeupBanner = "makeup_thumb";
inline constexpr const char* kContestBanner = "contest_thumb";
inline constexpr const char* kEmptySpace = "emptySpace";
inline constexpr const char* kProgressBar = "pbcontainer";
inline constexpr const char* kDownloadAlert = "downAlertBox";
inline constexpr const char* kMoreAppsCover = "containerMoreAppCover";
inline constexpr const char* kMoreAppsDialog = "containerMoreApp";
inline constexpr const char* kExitDialog = "containerMoreApp1";
inline constexpr const char* kPromoPopup = "adcover";
inline constexpr const char* kLoadingImg = "loadingImg";

// Children inside them.
inline constexpr const char* kExitBox = "BckdownAlertBox";  // the exit dialog's question and buttons
inline constexpr const char* kDownloadTxt = "downloadtxt";  // a dialog's question; the bar's caption
inline constexpr const char* kTextIn = "textIn";            // the text inside the bar's caption
inline constexpr const char* kNoButton = "btndialogno";
inline constexpr const char* kYesButton = "btndialogyes";
inline constexpr const char* kExitNoLabel = "No";  // the label fields of the exit buttons
inline constexpr const char* kExitYesLabel = "Yes";
inline constexpr const char* kAlertNoLabel = "NO";  // the label fields of the download alert's
inline constexpr const char* kAlertYesLabel = "YES";
inline constexpr const char* kPercentText = "pb_text";  // the progress bar's percentage, fill and frame
inline constexpr const char* kBarFill = "pb_bar";
inline constexpr const char* kBarFrame = "pb_holder";
inline constexpr const char* kAppName1 = "appName1";  // the more-apps dialog's two title blocks
inline constexpr const char* kAppName2 = "appName2";
inline constexpr const char* kStartButton = "start";  // in each title block
inline constexpr const char* kLogoTxt = "logoTxt";
inline constexpr const char* kLogoTF = "logoTF";
inline constexpr const char* kMoreAppTag = "moreAppTag";
inline constexpr const char* kCaption = "txt";        // of a slot, the tag and the saving popup
inline constexpr const char* kSavedCaption = "txt1";  // the saving popup's "saved" line
inline constexpr const char* kKidPopup = "kidPopup";
inline constexpr const char* kCancelButton = "cancelbtn";
inline constexpr const char* kSavingSpinner = "Saving";  // in the saving popup
inline constexpr const char* kSpinnerDots = "sq4q";
inline constexpr const char* kBorderBadges = "badges";  // a pack border's lock and download badges

// The more-apps dialog's icon slot `slot`: "img0", "img1"...
inline std::string appSlot(int slot) { return "img" + std::to_string(slot); }
// Part `n` (from 1) of the loading indicator: "a1", "a2"...
inline std::string busyPart(int n) { return "a" + std::to_string(n); }

// Library symbols.
inline constexpr const char* kHomeButton = "btnHome";
inline constexpr const char* kSaveButton = "SaveBtn";
inline constexpr const char* kSavingPopup = "saving";
inline constexpr const char* kLogo = "DressupLogoNew";
inline constexpr const char* kDropDown = "DropDown";
// A theme's thumbnail: "btn" + its catalogue id.
inline std::string thumbnail(std::string_view themeId) { return "btn" + std::string(themeId); }

// The main timeline's scenes.
inline constexpr const char* kMainScene = "MainScene";
inline constexpr const char* kGameScene = "Game";

// Document and clip classes.
inline constexpr const char* kShellClass = "Frockora";
inline constexpr const char* kBusyIndicatorClass = "BusyIndicator";
inline constexpr const char* kSavingSpinnerClass = "SavingSpinner";

// Folders of the assets.
inline constexpr const char* kMovieFolder = "movies";       // the built-in theme movies
inline constexpr const char* kPromoIconFolder = "moreApp";  // the promoted apps' icons

}  // namespace frk::shell::names
