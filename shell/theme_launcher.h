#pragma once
// From a tapped thumbnail into the theme and back: the tap tears the grid down and moves to the scene
// "Game"; the game scene loads the theme's movie; on completion the shell lays the movie out with its
// own home and save buttons over it; the home button (or the back key) unloads it and goes home.

#include <memory>
#include <string>

#include "platform/display/display_object.h"

namespace frk {
class MovieLoader;
}

namespace frk::shell {

class Frockora;

class ThemeLauncher {
 public:
  explicit ThemeLauncher(Frockora& shell);
  ~ThemeLauncher();

  // The tap handler of an unlocked thumbnail.
  void gotoGame(int index);
  void removeAllFromMain();
  // The game-scene entry.
  void AddGame();
  void movieLoaded();
  void backToMain();
  void removeAllFromGame();

  // A theme is on the display with its overlay buttons.
  bool themeShown() const { return mybackBtn_ != nullptr; }
  const DisplayPtr& mybackBtn() const { return mybackBtn_; }
  const DisplayPtr& saveBtn() const { return saveBtn_; }
  MovieLoader* loader() const { return myLoader_.get(); }
  // Where the movie file of a catalogue entry lives, relative to the assets or the app storage.
  std::string moviePathFor(int index) const;

 private:
  void onProgress();
  void loadFailed(const std::string& why);

  Frockora& shell_;
  std::unique_ptr<MovieLoader> myLoader_;
  DisplayPtr mybackBtn_, saveBtn_;
};

}  // namespace frk::shell
