/*
 * Fills the fixed word lists for languages, nationalities, inhabitants and months, so that a
 * replacement can be picked that fits the grammar around the replaced text. The lists come in
 * pairs by initial sound: words before which "le" or "de" stays whole, and words before which it
 * elides to "l’" or "d’". Masculine words ending in s are kept apart, because their plural equals
 * their singular. The include must stay: a namespace-scope const has internal linkage unless an
 * extern declaration precedes it. The vectors are built by run-time initialisation, so static
 * initialisers in other source files must not read them.
 */
#include "anonymiseur/listes_substituts.h"

// Languages and nationalities (codes 18 to 24).
const std::vector<kdt::ChaineN> kGentilesLangueMasculinConsonne = {
    u"russe", u"flamand", u"catalan", u"grec", u"turc", u"breton", u"coréen", u"roumain", u"bulgare", u"slovène"};
// "arabe" is spelt alike in both genders, which is why it stands in the feminine and epicene vowel
// lists as well.
const std::vector<kdt::ChaineN> kGentilesLangueMasculinVoyelle = {u"italien",  u"allemand",  u"espagnol", u"arabe",
                                                                  u"arménien", u"ukrainien", u"algonquin"};
// A word added here must end in s in the singular. "hongrois" belongs with the consonants because
// its h is aspirated: one says "le hongrois", without elision.
const std::vector<kdt::ChaineN> kGentilesLangueMasculinEnSConsonne = {
    u"néerlandais", u"chinois", u"japonais",  u"gallois",  u"rwandais",
    u"népalais",    u"suédois", u"portugais", u"polonais", u"hongrois"};
const std::vector<kdt::ChaineN> kGentilesLangueMasculinEnSVoyelle = {
    u"abénaquis", u"albanais", u"azerbaïdjanais", u"irlandais", u"islandais", u"assamais", u"anglais"};
// Holds the feminine of the ten plain and the ten s-ending masculine words above, 20 in all. No
// split by final s is needed here, since these feminines all add an s in the plural ("chinoise",
// "chinoises").
const std::vector<kdt::ChaineN> kGentilesLangueFemininConsonne = {
    u"russe",      u"chinoise",  u"japonaise",    u"grecque",  u"turque",    u"bretonne", u"suédoise",
    u"portugaise", u"polonaise", u"hongroise",    u"flamande", u"catalane",  u"coréenne", u"roumaine",
    u"bulgare",    u"slovène",   u"néerlandaise", u"galloise", u"rwandaise", u"népalaise"};
const std::vector<kdt::ChaineN> kGentilesLangueFemininVoyelle = {
    u"italienne",  u"allemande",  u"espagnole", u"arabe",           u"arménienne", u"ukrainienne", u"anglaise",
    u"algonquine", u"abénaquise", u"albanaise", u"azerbaïdjanaise", u"irlandaise", u"islandaise",  u"assamaise"};
// An epicene word must read the same in both genders, so "chinois" could not be added here.
const std::vector<kdt::ChaineN> kGentilesLangueEpiceneConsonne = {u"suisse", u"russe",   u"malgache",
                                                                  u"serbe",  u"tchèque", u"bulgare"};
const std::vector<kdt::ChaineN> kGentilesLangueEpiceneVoyelle = {u"arabe", u"aléoute", u"alémanique", u"abkhaze"};

// Inhabitants (codes 25 to 31).
const std::vector<kdt::ChaineN> kGentilesMasculinConsonne = {
    u"canadien", u"belge",  u"britannique",   u"palestinien", u"romain",
    u"tunisien", u"libyen", u"méditerranéen", u"cubain",      u"californien"};
const std::vector<kdt::ChaineN> kGentilesMasculinVoyelle = {u"européen",  u"africain",  u"australien", u"autrichien",
                                                            u"amboisien", u"abitibien", u"ontarien",   u"amquien",
                                                            u"andalou",   u"angevin"};
const std::vector<kdt::ChaineN> kGentilesMasculinEnSConsonne = {
    u"bruxellois", u"thaïlandais", u"genevois", u"champenois", u"camerounais",
    u"bavarois",   u"lyonnais",    u"libanais", u"lillois",    u"nantais"};
const std::vector<kdt::ChaineN> kGentilesMasculinEnSVoyelle = {
    u"abbevillois", u"abidjanais", u"ahuntsicois", u"aixois",    u"isérois",
    u"antiguais",   u"ixellois",   u"angolais",    u"antillais", u"auxerrois"};
// Pairs with both masculine consonant lists of inhabitants, 10 + 10 words; a word added there
// needs its feminine here.
const std::vector<kdt::ChaineN> kGentilesFemininConsonne = {
    u"canadienne",    u"belge",     u"britannique",     u"champenoise",   u"romaine",
    u"tunisienne",    u"lyonnaise", u"libanaise",       u"cubaine",       u"nantaise",
    u"palestinienne", u"libyenne",  u"méditerranéenne", u"californienne", u"bruxelloise",
    u"thaïlandaise",  u"genevoise", u"camerounaise",    u"bavaroise",     u"lilloise"};
const std::vector<kdt::ChaineN> kGentilesFemininVoyelle = {
    u"européenne",   u"africaine",   u"australienne", u"autrichienne", u"iséroise",   u"abitibienne", u"ontarienne",
    u"angolaise",    u"antillaise",  u"auxerroise",   u"amboisienne",  u"angevine",   u"amquienne",   u"andalouse",
    u"abbevilloise", u"abidjanaise", u"ahuntsicoise", u"aixoise",      u"antiguaise", u"ixelloise"};
const std::vector<kdt::ChaineN> kGentilesEpiceneConsonne = {u"britannique", u"belge",         u"soviétique",
                                                            u"monégasque",  u"guatémaltèque", u"balkanique"};
const std::vector<kdt::ChaineN> kGentilesEpiceneVoyelle = {u"aztèque",    u"omeyyade", u"abbasside",
                                                           u"achéménide", u"ammonite", u"épirote"};

// Months («aout» without its circumflex).
const std::vector<kdt::ChaineN> kMoisConsonne = {u"janvier", u"février",   u"mars",     u"mai",     u"juin",
                                                 u"juillet", u"septembre", u"novembre", u"décembre"};
// Elision decides the split: "d’avril" and "d’octobre", but "de mars".
const std::vector<kdt::ChaineN> kMoisVoyelle = {u"avril", u"aout", u"octobre"};
