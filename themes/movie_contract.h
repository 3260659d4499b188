#pragma once
// The names a built-in theme movie and the code around it agree on: the children of the movie's root
// that the runtime and the shell look up, the document class the movie binds, and how a category's
// button is named. The runtime, the shell, the rows and the stand-in art all spell them from here.

#include <string>
#include <string_view>

namespace frk::theme::movie {

inline constexpr const char* kDressupStage = "zoomall";     // holds every item; zoomed, panned, saved
inline constexpr const char* kHideButton = "btnhide";       // the clean view
inline constexpr const char* kShowButton = "btnshow";       // back from it; shown only while it lasts
inline constexpr const char* kSaveButton = "btnsave";       // a row may name a save button of its own
inline constexpr const char* kSavingView = "savingView";    // the sheet over the stage while saving
inline constexpr const char* kSavingLabel = "savingLabel";  // and its caption
inline constexpr const char* kDocumentClass = "DressupDocumentClass";
inline constexpr const char* kButtonPrefix = "btn";

// The button that cycles the category `word`: "btn" + word.
inline std::string categoryButton(std::string_view word) { return kButtonPrefix + std::string(word); }

}  // namespace frk::theme::movie
