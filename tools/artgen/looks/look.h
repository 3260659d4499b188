#pragma once
// One look per theme, keyed by its theme id (a movie the catalogue does not offer, by its file stem):
// where it takes place, who is in it, how they stand and what each category's items are. The theme's
// thumbnail and its movie (a built-in row's or a pack table's) are both drawn from it, so the two
// agree. The looks of a family or pack group are in one file each (tools/artgen/looks/<group>.cpp),
// so that groups can be written side by side; lookOf() finds any of them.

#include <string_view>
#include <vector>

#include "themes/theme_catalogue.h"
#include "tools/artgen/backdrops/setting.h"
#include "tools/artgen/shell_thumb_motif.h"
#include "tools/artkit/colour.h"
#include "tools/artkit/figure_kind.h"
#include "tools/artkit/item_style.h"

namespace frk::artgen {

// Who one figure is: its kind, and the skin, hair colour and cut it has in the thumbnail and in the
// movie (the first item of its hair list is that cut in that colour).
struct Member {
  art::FigureKind kind = art::FigureKind::Girl;
  int skin = 1;        // an art::skinTone index; -1: the kind's own (an animal's fur)
  int hair = 1;        // an art::hairColour index; -1: the kind's own
  int cut = 1;         // the toolkit's hair cut (its hair item number) of the first hair
  bool anime = false;  // the thumbnail draws the anime face
};

// Members as the look files write them: skin, hair colour and cut.
constexpr Member girl(int skin, int hair, int cut) { return Member{art::FigureKind::Girl, skin, hair, cut, false}; }
constexpr Member boy(int skin, int hair, int cut) { return Member{art::FigureKind::Boy, skin, hair, cut, false}; }
constexpr Member animeGirl(int skin, int hair, int cut) { return Member{art::FigureKind::Girl, skin, hair, cut, true}; }

// How the cast stands: side by side, or a couple facing each other in a kiss.
enum class Stance { Stand, Kiss };

// Things of the scene that belong to no category, drawn in the thumbnail and on the stage alike.
enum class Prop {
  Umbrella,  // held open over a kissing couple by the left figure
  // Santa, weddings, best friends and mother and baby:
  SelfieStick,  // held up by the left friend's inner hand, its phone above the pair
};

// What one category's items are: their style, and the first item's colours (0: the style's own).
// `word` is the category word as the theme spells it ("dress", "boytop", "hairg"); `figure` picks
// one of two figures when a pack table gives both a list of the same word (-1: any).
struct Wear {
  Wear(std::string_view w, art::Style s, art::Argb c = 0, art::Argb a = 0, int f = -1)
      : word(w), style(s), colour(c), accent(a), figure(f) {}
  std::string_view word;
  art::Style style = art::Style::Auto;
  art::Argb colour = 0, accent = 0;
  int figure = -1;
};

// Whose look it is: a theme id, looked up in the catalogue when the looks are compiled (an id it lacks
// does not build), or the file stem of a movie no entry opens.
struct LookKey {
  consteval LookKey(const char* themeId) : id(theme::listedTheme(themeId).id) {}
  static constexpr LookKey unlisted(std::string_view movieFile) { return LookKey(movieFile, 0); }
  constexpr operator std::string_view() const { return id; }

  std::string_view id;

 private:
  constexpr LookKey(std::string_view movieFile, int) : id(movieFile) {}
};

struct ThemeLook {
  LookKey id = LookKey::unlisted("");
  Setting setting = Setting::Room;
  int variant = 0;
  // Left to right. Empty: who the theme's row or rigging table says, in the colours they had before
  // the look was written.
  std::vector<Member> cast;
  Stance stance = Stance::Stand;
  std::vector<Wear> wear;  // categories without an entry keep their type's usual kind
  std::vector<Prop> props;
  Motif motif = Motif::None;  // the thumbnail's emblem; None: chosen from the theme id's words
  // false: a look not written yet. Its thumbnail still dresses the cast from the theme id's words, as
  // before the looks; a written look dresses the thumbnail's figures from `wear`, like the movie.
  bool written = false;
};

// Whether the look's scene has prop `p`.
bool hasProp(const ThemeLook& look, Prop p);

// The look of a theme id or an uncatalogued movie's file stem; nullptr for one no file lists.
const ThemeLook* findLook(std::string_view id);
// The same, or a plain room with nobody in it for an unknown id.
const ThemeLook& lookOf(std::string_view id);
// Every look, in no particular order.
const std::vector<ThemeLook>& allLooks();

// A look not written yet: its id and its setting.
ThemeLook unwritten(LookKey id, Setting setting, int variant = 0);

// The groups' files.
std::vector<ThemeLook> bestFriendsLooks();
std::vector<ThemeLook> kissingCoupleLooks();
std::vector<ThemeLook> animeLooks();
std::vector<ThemeLook> coupleLooks();
std::vector<ThemeLook> girls2Looks();
std::vector<ThemeLook> girls3Looks();
std::vector<ThemeLook> girlsLooks();
std::vector<ThemeLook> princessLooks();
std::vector<ThemeLook> kidsLooks();
std::vector<ThemeLook> animalLooks();
std::vector<ThemeLook> petsLooks();
std::vector<ThemeLook> teenPackLooks();
std::vector<ThemeLook> packCostumeLooks();
std::vector<ThemeLook> packCareerLooks();
std::vector<ThemeLook> packGirlStyleLooks();
std::vector<ThemeLook> packSantaWeddingLooks();
std::vector<ThemeLook> packBestFriendsLooks();
std::vector<ThemeLook> packKissingCoupleLooks();
std::vector<ThemeLook> packStrawberryMotherLooks();

}  // namespace frk::artgen
