// French theme names.
// Index for index with catalogue::themeIds(); keep one name per line so a shifted entry shows.

#include "shell/data/theme_name_lists.h"

namespace frk::l10n {
namespace {

constexpr auto kNames = std::to_array<std::string_view>({
    // 0-4 best friends
    "Anniversaire entre copines",
    "Copines fées",
    "Copines sirènes",
    "Shopping entre copines",
    "Copines punk",
    // 5-9 kissing couples
    "Bisou de campus sous la pluie",
    "Bisou au dîner romantique",
    "Bisou à la plage",
    "Bisou sous l'eau",
    "Bisou de prince et princesse",
    // 10-14 anime
    "Kimono anime",
    "Fée anime",
    "Étudiante anime",
    "Sirène anime",
    "Rockstar anime",
    // 15-19 couples
    "Couple prince et princesse",
    "Couple en soirée",
    "Couple en shopping",
    "Couple à la plage",
    "Couple au bureau",
    // 20-24 girls 2
    "Rockeuse",
    "Fille du printemps",
    "Fille à la plage",
    "Robe de mariée",
    "Fille en hiver",
    // 25-28 girls 3
    "Super-héroïne",
    "Fille pirate",
    "Cow-girl",
    "Fille militaire",
    // 29-32 girls
    "Tenue de bureau",
    "Jeune fée",
    "Habille la princesse",
    "Jeune sirène",
    // 33-35 princesses
    "Princesse arabe",
    "Princesse amérindienne",
    "Princesse guerrière",
    // 36-45 kids
    "Petit artiste",
    "Petite ballerine",
    "Petit prince",
    "Fillette qui joue",
    "Garçonnet qui joue",
    "Halloween des enfants",
    "Petit détective",
    "Petite fée",
    "Petit fermier",
    "Petite maîtresse d'école",
    // 46-50 animals
    "Habille l'éléphant",
    "Habille le singe",
    "Habille le lapin",
    "Habille l'écureuil",
    "Habille l'ours",
    // 51-55 pets
    "Habille le chaton",
    "Habille le chiot",
    "Habille le poney",
    "Habille la vache",
    "Habille le panda",
    // 56-60 teen pack
    "Soirée ado",
    "Pop star ado",
    "Ado au lycée",
    "Printemps ado",
    "Hiver ado",
    // 61-62 Santa and the strawberry girl
    "Père Noël",
    "Fille aux fraises",
    // 63-75 kissing couples
    "Bisou de super-héros",
    "Bisou docteur et infirmière",
    "Bisou de guerriers",
    "Bisou de Cléopâtre",
    "Bisou anime sur un banc",
    "Bisou de mariage anime",
    "Bisou étudiant anime",
    "Bisou de matador",
    "Bisou de pilote",
    "Bisou au bureau",
    "Bisou d'Halloween",
    "Dans ses bras",
    "Bisou de mariage",
    // 76-80
    "Tapis rouge",
    "Habille Cléopâtre",
    "Habille la fée",
    "Mariée indienne",
    "Journée à la plage",
    // 81-90 career girls
    "Motarde",
    "Fille de chantier",
    "Fille détective",
    "Fermière",
    "Voyante",
    "Infirmière",
    "Policière",
    "Secrétaire",
    "Hôtesse de l'air",
    "Serveuse",
    // 91-95 girl styles
    "Fêtarde",
    "Working girl",
    "Fille de fac",
    "On se la joue punk\u00A0!",  // no-break space before "!", as French typography wants
    "Future mariée",
    // 96-100 Quillabee
    "Noël de Quillabee",
    "Quillabee sirène",
    "Reine Quillabee",
    "Fête de Quillabee",
    "Quillabee à la piscine",
    // 101-105 best-friends pack
    "Copines en hiver",
    "Selfie entre copines",
    "Copines au parc",
    "Copines rétro",
    "Copines demoiselles d'honneur",
    // 106-111 weddings
    "Belle mariée",
    "Mariage féerique",
    "Mariage à la plage",
    "Mariage préhistorique",
    "Mariage indien",
    "Mariage chinois",
});
// Forces the check in each build of this file, whether or not French is ever chosen at run time.
// It has to follow the array, since kNames must be declared and have its value before it can be
// used in a constant expression.
static_assert(isCompleteThemeList(kNames));

}  // namespace

// Gives a const reference, so callers can read the names but not replace them. A caller that wants
// a changed text, for example in capitals, has to build its own string, and must keep that string
// alive for as long as any view into it.
const ThemeNameList& themeNamesFr() { return kNames; }

}  // namespace frk::l10n
