#pragma once
// The rigging of one art-only pack theme as data: its item lists (child names of the movie's dress-up
// stage `zoomall`, in cycle order), its two button columns (children of the movie's root, top to
// bottom) with the handler behind each button, a column squeeze and the start-look extras. The names
// are the movies' own, spelling included; lists keep their repeats and gaps.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace frk::packs {

// The shared list a handler of several lists reaches a list by; Own for a list only its button cycles.
enum class Role { Own, GirlDress, GirlDressSlives, BoyDress, BoyDressSlives, GirlTop, GirlBottom };

// What a button's tap does (the steps of each are in rigging_handlers.h).
enum class Handler {
  ChangeImg,                    // cycles the button's own list with an index of its own
  ChangeGirlDress,              // the first outfit pair
  ChangeBoyDress,               // the second outfit pair
  ChangeTopHideDress,           // a top takes the dress off and puts the bottom back on
  ChangeBottomHideDress,        // a bottom takes the dress off and puts the top back on
  ChangeDressHideTopBottom,     // a dress takes top and bottom off
  ChangeDressHideTopBottomQx1,  // the same, and the first four jackets off
  Qx3ChangeSadi,                // dress and top exclude each other: the dress button
  Qx3ChangeTop,                 // and the top button
  Qx3ChangeBeachDress,          // a dress over a bikini
  Qx3ChangeBeachBikini,         // a bikini takes the dress off
};

// The families the tables come in, one table file each.
enum class Family { Costume, Career, GirlStyle, SantaWedding, BestFriends, KissingCouple, StrawberryMother };

// Who a column dresses, for the stand-in art: a scene of one figure, or of two side by side.
enum class Figure { Girl, Boy, Child, Mother };

enum class Column { Left, Right };

struct RigList {
  std::string word;  // the category ("hair", "sleeves"); names its items' art
  Role role = Role::Own;
  std::vector<std::string> items;
};

struct RigButton {
  std::string name;
  Handler handler = Handler::ChangeImg;
  std::vector<RigList> lists;  // the lists its row names: one, or an outfit pair's garments then sleeves
};

// Every button of one column moves up by its place (0 at the top) times `fraction` of the screen height.
struct Squeeze {
  Column column;
  double fraction;
};

struct RigTable {
  std::string themeId;  // an art-only pack theme of the catalogue (themes/theme_catalogue.h)
  std::string entry;    // the rigging entry's name, for the log
  Family family = Family::Costume;
  std::vector<Figure> cast;  // one figure; or two, the left column dressing the first
  std::vector<RigButton> left, right;
  std::optional<Squeeze> squeeze;
  // Shared lists whose first entry is hidden right after the start look.
  std::vector<Role> startLookHides;
};

// All 51, in catalogue order.
const std::vector<RigTable>& riggingTables();
// The dispatch: the table whose theme id is exactly this text, or nullptr.
const RigTable* riggingTableFor(std::string_view themeId);

std::string_view handlerName(Handler h);
std::string_view familyName(Family f);

// The families, one file each.
std::vector<RigTable> costumeTables();
std::vector<RigTable> careerTables();
std::vector<RigTable> girlStyleTables();
std::vector<RigTable> santaWeddingTables();
std::vector<RigTable> bestFriendsTables();
std::vector<RigTable> kissingCoupleTables();
std::vector<RigTable> strawberryMotherTables();

}  // namespace frk::packs
