// Spanish theme names.
// Index for index with catalogue::themeIds(); keep one name per line so a shifted entry shows.

#include "shell/data/theme_name_lists.h"

namespace frk::l10n {
namespace {

// Supplies the Spanish theme names as a fixed array of 112 string views, checked during
// compilation and read through themeNamesEs(). The numbers in the group comments are array
// positions, so "Vaquera" is entry 27 because it is third in the group that starts at 25. A name
// inserted or removed in the middle shifts each later entry by one and makes the later group
// comments wrong. Names are whole phrases, since the article follows the noun: "Viste al mono" at
// 47 but "Viste a la ardilla" at 49.
constexpr auto kNames = std::to_array<std::string_view>({
    // 0-4 best friends
    "Cumpleaños de mejores amigas",
    "Mejores amigas hadas",
    "Mejores amigas sirenas",
    "Compras de mejores amigas",
    "Mejores amigas punk",
    // 5-9 kissing couples
    "Beso en el campus lluvioso",
    "Beso en la cena romántica",
    "Beso en la playa",
    "Beso bajo el agua",
    "Beso de príncipe y princesa",
    // 10-14 anime
    "Kimono anime",
    "Hada anime",
    "Estudiante anime",
    "Sirena anime",
    "Estrella de rock anime",
    // 15-19 couples
    "Pareja de príncipe y princesa",
    "Pareja de fiesta",
    "Pareja de compras",
    "Pareja en la playa",
    "Pareja en la oficina",
    // 20-24 girls 2
    "Chica rockera",
    "Chica primaveral",
    "Chica playera",
    "Vestido de novia",
    "Chica invernal",
    // 25-28 girls 3
    "Superheroína",
    "Chica pirata",
    "Vaquera",
    "Chica militar",
    // 29-32 girls
    "Moda de oficina",
    "Chica hada",
    "Viste a la princesa",
    "Chica sirena",
    // 33-35 princesses
    "Princesa árabe",
    "Princesa nativa americana",
    "Princesa guerrera",
    // 36-45 kids
    "Pequeño artista",
    "Pequeña bailarina",
    "Pequeño príncipe",
    "Niña jugando",
    "Niño jugando",
    "Halloween infantil",
    "Pequeño detective",
    "Pequeña hada",
    "Pequeño granjero",
    "Pequeña maestra",
    // 46-50 animals
    "Viste al elefante",
    "Viste al mono",
    "Viste al conejito",
    "Viste a la ardilla",
    "Viste al oso",
    // 51-55 pets
    "Viste al gatito",
    "Viste al perrito",
    "Viste al poni",
    "Viste a la vaca",
    "Viste al panda",
    // 56-60 teen pack
    "Fiesta adolescente",
    "Estrella pop adolescente",
    "Adolescente en clase",
    "Primavera adolescente",
    "Invierno adolescente",
    // 61-62 Santa and the strawberry girl
    "Papá Noel",
    "Chica de las fresas",
    // 63-75 kissing couples
    "Beso de superhéroes",
    "Beso de médico y enfermera",
    "Beso de guerreros",
    "Beso de Cleopatra",
    "Beso anime en el banco",
    "Beso de boda anime",
    "Beso de estudiantes anime",
    "Beso de matador",
    "Beso del piloto",
    "Beso en la oficina",
    "Beso de Halloween",
    "En sus brazos",
    "Beso de boda",
    // 76-80
    "Alfombra roja",
    "Viste a Cleopatra",
    "Viste al hada",
    "Novia india",
    "Día de playa",
    // 81-90 career girls
    "Chica motera",
    "Chica de la construcción",
    "Chica detective",
    "Chica granjera",
    "Adivina",
    "Enfermera",
    "Chica policía",
    "Secretaria",
    "Azafata",
    "Camarera",
    // 91-95 girl styles
    "Chica fiestera",
    "Chica de oficina",
    "Chica universitaria",
    "¡Ponte punk!",
    "Futura novia",
    // 96-100 Quillabee
    "Navidad con Quillabee",
    "Quillabee sirena",
    "Reina Quillabee",
    "Fiesta de Quillabee",
    "Quillabee en la piscina",
    // 101-105 best-friends pack
    "Mejores amigas en invierno",
    "Selfi de mejores amigas",
    "Mejores amigas en el parque",
    "Mejores amigas retro",
    "Amigas damas de honor",
    // 106-111 weddings
    "Novia preciosa",
    "Boda de hadas",
    "Boda en la playa",
    "Boda prehistórica",
    "Boda india",
    "Boda china",
});
// Sits directly after the array so that a failing build points at this language's file.
// std::to_array takes the length from the number of literals, so the array line itself accepts a
// list that is too short or too long without complaint; the length has to be judged after it.
static_assert(isCompleteThemeList(kNames));

}  // namespace

// The way to reach kNames from other files, as the unnamed namespace hides the array. Callers
// should go by position and not by the start of the text: "Beso de boda" at 75 is also how "Beso
// de boda anime" at 68 begins.
const ThemeNameList& themeNamesEs() { return kNames; }

}  // namespace frk::l10n
