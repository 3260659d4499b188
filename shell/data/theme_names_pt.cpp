// Portuguese theme names, in Brazilian usage (the larger audience).
// Index for index with catalogue::themeIds(); keep one name per line so a shifted entry shows.

#include "shell/data/theme_name_lists.h"

namespace frk::l10n {
namespace {

// Sets out the Portuguese theme names in a constant array, has the compiler check it, and lends it
// to callers through themeNamesPt(). There is one list for the language, so a reader from Portugal
// would also see Brazilian forms such as "Menina brincando" at 39 and "Vista o pônei" at 53. Keep
// new entries in the same usage so that the list reads as one voice. "Vista" in the dress-up names
// is the command "dress", not the noun "view", and the article after it agrees with the noun:
// "Vista o urso" at 50, "Vista a vaca" at 54.
constexpr auto kNames = std::to_array<std::string_view>({
    // 0-4 best friends
    "Aniversário das melhores amigas",
    "Melhores amigas fadas",
    "Melhores amigas sereias",
    "Compras das melhores amigas",
    "Melhores amigas punk",
    // 5-9 kissing couples
    "Beijo na chuva na faculdade",
    "Beijo no jantar romântico",
    "Beijo na praia",
    "Beijo debaixo d'água",
    "Beijo de príncipe e princesa",
    // 10-14 anime
    "Quimono anime",
    "Fada anime",
    "Estudante anime",
    "Sereia anime",
    "Estrela do rock anime",
    // 15-19 couples
    "Casal príncipe e princesa",
    "Casal na festa",
    "Casal nas compras",
    "Casal na praia",
    "Casal no escritório",
    // 20-24 girls 2
    "Menina roqueira",
    "Menina da primavera",
    "Menina da praia",
    "Vestido de noiva",
    "Menina de inverno",
    // 25-28 girls 3
    "Super-heroína",
    "Menina pirata",
    "Vaqueira",
    "Menina militar",
    // 29-32 girls
    "Moda de escritório",
    "Menina fada",
    "Vista a princesa",
    "Menina sereia",
    // 33-35 princesses
    "Princesa árabe",
    "Princesa nativa americana",
    "Princesa guerreira",
    // 36-45 kids
    "Pequeno artista",
    "Pequena bailarina",
    "Pequeno príncipe",
    "Menina brincando",
    "Menino brincando",
    "Halloween infantil",
    "Pequeno detetive",
    "Pequena fada",
    "Pequeno fazendeiro",
    "Pequena professora",
    // 46-50 animals
    "Vista o elefante",
    "Vista o macaco",
    "Vista o coelhinho",
    "Vista o esquilo",
    "Vista o urso",
    // 51-55 pets
    "Vista o gatinho",
    "Vista o cachorrinho",
    "Vista o pônei",
    "Vista a vaca",
    "Vista o panda",
    // 56-60 teen pack
    "Festa adolescente",
    "Estrela pop adolescente",
    "Adolescente na escola",
    "Primavera adolescente",
    "Inverno adolescente",
    // 61-62 Santa and the strawberry girl
    "Papai Noel",
    "Menina dos morangos",
    // 63-75 kissing couples
    "Beijo de super-heróis",
    "Beijo de médico e enfermeira",
    "Beijo de guerreiros",
    "Beijo de Cleópatra",
    "Beijo anime no banco",
    "Beijo de casamento anime",
    "Beijo de estudantes anime",
    "Beijo do matador",
    "Beijo do piloto",
    "Beijo no escritório",
    "Beijo de Halloween",
    "Nos braços dele",
    "Beijo de casamento",
    // 76-80
    "Tapete vermelho",
    "Vista Cleópatra",
    "Vista a fada",
    "Noiva indiana",
    "Dia de praia",
    // 81-90 career girls
    "Menina motoqueira",
    "Menina da construção",
    "Menina detetive",
    "Menina da fazenda",
    "Vidente",
    "Enfermeira",
    "Policial",
    "Secretária",
    "Comissária de bordo",
    "Garçonete",
    // 91-95 girl styles
    "Menina festeira",
    "Menina executiva",
    "Universitária",
    "Hora de ser punk!",
    "Futura noiva",
    // 96-100 Quillabee
    "Natal da Quillabee",
    "Quillabee sereia",
    "Rainha Quillabee",
    "Festa da Quillabee",
    "Quillabee na piscina",
    // 101-105 best-friends pack
    "Amigas no inverno",
    "Selfie das amigas",
    "Amigas no parque",
    "Amigas retrô",
    "Amigas madrinhas de casamento",
    // 106-111 weddings
    "Noiva linda",
    "Casamento de fadas",
    "Casamento na praia",
    "Casamento pré-histórico",
    "Casamento indiano",
    "Casamento chinês",
});
// Guards the array before the accessor below makes it available. A stray extra literal matters as
// much as a missing one: a second name after "Enfermeira" at 86 would push "Policial" from 87 to
// 88 and make the list 113 entries long.
static_assert(isCompleteThemeList(kNames));

}  // namespace

// Passes the array on without copying its 112 views. Valid positions run from 0 to 111, "Casamento
// chinês" being the last; operator[] on a std::array doesn't have to catch an index of 112, so a
// position from outside must be checked against size() first.
const ThemeNameList& themeNamesPt() { return kNames; }

}  // namespace frk::l10n
