// English theme names: the catalogue's own display names (catalogue::englishNames()).
// Index for index with catalogue::themeIds(); keep one name per line so a shifted entry shows.

#include "shell/data/theme_name_lists.h"

namespace frk::l10n {
namespace {

constexpr auto kNames = std::to_array<std::string_view>({
    // 0-4 best friends
    "Best Friends Birthday Party",
    "Best Friends Fairy",
    "Best Friends Mermaid",
    "Best Friends Shopping",
    "Best Friends Punk",
    // 5-9 kissing couples
    "Rainy College Kiss",
    "Dinner Date Kiss",
    "Beach Kiss",
    "Underwater Kiss",
    "Prince and Princess Kiss",
    // 10-14 anime
    "Anime Kimono",
    "Anime Fairy",
    "Anime College",
    "Anime Mermaid",
    "Anime Rockstar",
    // 15-19 couples
    "Prince and Princess Couple",
    "Party Couple",
    "Shopping Couple",
    "Beach Couple",
    "Office Couple",
    // 20-24 girls 2
    "Rockstar Girl",
    "Spring Girl",
    "Beach Girl",
    "Wedding Dress Up",
    "Winter Girl",
    // 25-28 girls 3
    "Superhero Girl",
    "Pirate Girl",
    "Cowgirl",
    "Military Girl",
    // 29-32 girls
    "Office Fashion",
    "Fairy Girl",
    "Princess Dress Up",
    "Mermaid Girl",
    // 33-35 princesses
    "Arabian Princess",
    "Native American Princess",
    "Warrior Princess",
    // 36-45 kids
    "Little Artist",
    "Little Ballerina",
    "Little Prince",
    "Girl at Play",
    "Boy at Play",
    "Kids Halloween",
    "Little Detective",
    "Little Fairy",
    "Little Farmer",
    "Little Teacher",
    // 46-50 animals
    "Elephant Dress Up",
    "Monkey Dress Up",
    "Bunny Dress Up",
    "Squirrel Dress Up",
    "Bear Dress Up",
    // 51-55 pets
    "Kitty Dress Up",
    "Puppy Dress Up",
    "Pony Dress Up",
    "Cow Dress Up",
    "Panda Dress Up",
    // 56-60 teen pack
    "Teen Party",
    "Teen Pop Star",
    "Teen School Days",
    "Teen Spring",
    "Teen Winter",
    // 61-62 Santa and the strawberry girl
    "Santa Claus",
    "Strawberry Girl",
    // 63-75 kissing couples
    "Superhero Kiss",
    "Doctor and Nurse Kiss",
    "Warrior kiss",  // lower-case k, as shipped
    "Cleopatra Kiss",
    "Anime Bench Kiss",
    "Anime Wedding Kiss",
    "Anime Student Kiss",
    "Matador Kiss",
    "Pilot Kiss",
    "Office Kiss",
    "Halloween Kiss",
    "In His Arms",
    "Wedding Kiss",
    // 76-80
    "Red Carpet",
    "Cleopatra Dress Up",
    "Fairy Dress Up",
    "Indian Bride",
    "Beach Day",
    // 81-90 career girls
    "Biker Girl",
    "Construction Girl",
    "Detective Girl",
    "Farm Girl",
    "Fortune Teller",
    "Nurse",
    "Police Girl",
    "Secretary",
    "Flight Attendant",
    "Waitress",
    // 91-95 girl styles
    "Party Girl",
    "Office Girl",
    "College Girl",
    "Let's Punk It Up!",
    "Bride to Be",
    // 96-100 Quillabee
    "Quillabee Christmas",
    "Quillabee Mermaid",
    "Quillabee Queen",
    "Quillabee Party",
    "Quillabee at the Pool",
    // 101-105 best-friends pack
    "Winter Best Friends",
    "Best Friends Selfie",
    "Best Friends Park Day",
    "Retro Best Friends",
    "Bridesmaid Best Friends",
    // 106-111 weddings
    "Beautiful Bride",
    "Fairy Wedding",
    "Beach Wedding",
    "Stone Age Wedding",
    "Indian Wedding",
    "Chinese Wedding",
});
static_assert(isCompleteThemeList(kNames));

}  // namespace

const ThemeNameList& themeNamesEn() { return kNames; }

}  // namespace frk::l10n
