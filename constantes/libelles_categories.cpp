// Extracted once from the category label tables by a script kept out of the tree; the rows may be edited by hand; the
// counts are checked by LibellesCategories.CentQuatreVingtQuatreCodes (tests/detections/libelles_test.cpp).
// clang-format off
#include "constantes/libelles_categories.h"

#include "constantes/ensemble_plages.h"

namespace {
// One row of the label table, filled by position. The labels share a type, so two swapped columns
// would compile and show up only as wrong text. The order is abbreviated, full, short, which is
// not the 0, 1, 2 order of LibelleCategorie.
struct Ligne {
  // Index into arrays of kNbCategories entries, used without a bounds check, so it must stay below
  // 763; the highest here is 756.
  std::uint16_t code;
  const char16_t* abrege;
  const char16_t* complet;
  const char16_t* court;
};
// Row order does not matter to the lookup, but a code listed twice would keep the labels of its
// last row. Gaps are legal: 22 to 28 have no row and read as the empty text. Codes may share
// labels, as 4 to 9 do, so a label cannot be turned back into a code.
const Ligne kLignes[] = {
    {1, u"interj.", u"interjection", u"interj."},
    {2, u"préf.", u"préfixe", u"préf."},
    {3, u"suff.", u"suffixe", u"suff."},
    {4, u"prép.", u"préposition", u"prép."},
    {5, u"prép.", u"préposition", u"prép."},
    {6, u"prép.", u"préposition", u"prép."},
    {7, u"prép.", u"préposition", u"prép."},
    {8, u"prép.", u"préposition", u"prép."},
    {9, u"prép.", u"préposition", u"prép."},
    {10, u"conj.", u"conjonction", u"conj."},
    {11, u"prép.", u"préposition", u"prép."},
    {12, u"prép.", u"préposition", u"prép."},
    {13, u"prép.", u"préposition", u"prép."},
    {14, u"prép.", u"préposition", u"prép."},
    {15, u"prép.", u"préposition", u"prép."},
    {16, u"conj.", u"conjonction", u"conj."},
    {17, u"conj.", u"conjonction", u"conj."},
    {18, u"adv. interr.", u"adverbe interrogatif", u"adv."},
    {19, u"adv. exclam.", u"adverbe exclamatif", u"adv."},
    {20, u"adv. nég.", u"adverbe négatif", u"adv."},
    {21, u"adv. nég.", u"adverbe négatif", u"adv."},
    {29, u"adv.", u"adverbe", u"adv."},
    {30, u"adv.", u"adverbe", u"adv."},
    {31, u"adv.", u"adverbe", u"adv."},
    {32, u"adv. restr.", u"adverbe restrictif", u"adv."},
    {33, u"adv. concessif", u"adverbe concessif", u"adv."},
    {34, u"particule adv.", u"particule adverbiale", u"adv."},
    {35, u"adv.", u"adverbe", u"adv."},
    {36, u"adv. compar.", u"adverbe comparatif", u"adv."},
    {37, u"adv. corrél.", u"adverbe corrélatif", u"adv."},
    {38, u"expr. adv.", u"expression adverbiale", u"adv."},
    {41, u"adv. interr.", u"adverbe interrogatif", u"adv."},
    {42, u"adv.", u"adverbe", u"adv."},
    {43, u"préposition", u"préposition", u"prép."},
    {45, u"n.", u"nom", u"n."},
    {46, u"n.", u"nom", u"n."},
    {47, u"n. pr.", u"nom propre", u"n. pr."},
    {48, u"présentatif", u"présentatif", u"prés."},
    {49, u"présentatif", u"présentatif", u"prés."},
    {50, u"présentatif", u"présentatif", u"prés."},
    {51, u"adj.", u"adjectif", u"adj."},
    {52, u"adj.", u"adjectif", u"adj."},
    {53, u"dét.", u"déterminant", u"dét."},
    {54, u"dét.", u"déterminant", u"dét."},
    {55, u"dét.", u"déterminant", u"dét."},
    {56, u"dét.", u"déterminant", u"dét."},
    {57, u"dét.", u"déterminant", u"dét."},
    {58, u"dét.", u"déterminant exclamatif", u"dét."},
    {59, u"dét.", u"déterminant interrogatif", u"dét."},
    {60, u"adj. exclam.", u"adjectif exclamatif", u"adj."},
    {61, u"dét. exclam.", u"déterminant exclamatif", u"dét."},
    {62, u"dét. interr.", u"déterminant interrogatif", u"dét."},
    {63, u"dét. indéf.", u"déterminant indéfini", u"dét."},
    {64, u"loc.", u"locution", u"loc."},
    {65, u"adj. interr.", u"adjectif interrogatif", u"adj."},
    {66, u"adj. adverbial", u"adjectif adverbial", u"adj."},
    {67, u"gentilé", u"gentilé", u"gent."},
    {68, u"n. pr.", u"nom propre", u"n. pr."},
    {69, u"nombre", u"nombre", u"num."},
    {70, u"nombre", u"nombre", u"num."},
    {71, u"num. card.", u"numéral cardinal", u"num."},
    {72, u"nombre", u"nombre", u"num."},
    {73, u"num. ord.", u"numéral ordinal", u"num."},
    {74, u"num. ord.", u"numéral ordinal", u"num."},
    {75, u"num. ord.", u"numéral ordinal", u"num."},
    {76, u"n.", u"nom", u"n."},
    {80, u"dét. relat.", u"déterminant relatif", u"dét."},
    {81, u"dét. relat.", u"déterminant relatif", u"dét."},
    {82, u"dét. relat.", u"déterminant relatif", u"dét."},
    {83, u"initiale", u"initiale", u"init."},
    {84, u"identif.", u"identificateur", u"ident."},
    {85, u"énum.", u"énumérateur", u"énum."},
    {86, u"fract.", u"fraction", u"fract."},
    {87, u"no de tél.", u"numéro de téléphone", u"tél."},
    {88, u"no de porte", u"numéro de porte", u"no"},
    {89, u"no", u"numéro", u"no"},
    {90, u"heure", u"heure", u"heure"},
    {91, u"date", u"date", u"date"},
    {92, u"position", u"position", u"posit."},
    {93, u"code postal", u"code postal", u"code"},
    {94, u"somme d’argent", u"somme d’argent", u"somme"},
    {100, u"année", u"année", u"année"},
    {101, u"adv. compar.", u"adverbe comparatif", u"adv."},
    {108, u"pron. pers.", u"pronom personnel", u"pron."},
    {109, u"pron. pers.", u"pronom personnel", u"pron."},
    {110, u"pron. pers.", u"pronom personnel", u"pron."},
    {112, u"pron. pers.", u"pronom personnel", u"pron."},
    {113, u"pron. pers.", u"pronom personnel", u"pron."},
    {114, u"pron. interr.", u"pronom interrogatif", u"pron."},
    {115, u"pron. interr.", u"pronom interrogatif", u"pron."},
    {116, u"pron. interr.", u"pronom interrogatif", u"pron."},
    {117, u"pron. interr.", u"pronom interrogatif", u"pron."},
    {118, u"pron. exclam.", u"pronom exclamatif", u"pron."},
    {119, u"pron. dém.", u"pronom démonstratif", u"pron."},
    {120, u"pron. dém.", u"pronom démonstratif", u"pron."},
    {121, u"pron. dém.", u"pronom démonstratif", u"pron."},
    {122, u"pron. dém.", u"pronom démonstratif", u"pron."},
    {123, u"pron. poss.", u"pronom possessif", u"pron."},
    {124, u"pron.", u"pronom", u"pron."},
    {125, u"pron. interr.", u"pronom interrogatif", u"pron."},
    {126, u"pron. rel.", u"pronom relatif", u"pron."},
    {127, u"pron. interr.", u"pronom interrogatif", u"pron."},
    {128, u"pron. rel.", u"pronom relatif", u"pron."},
    {129, u"pron. indéf.", u"pronom indéfini", u"pron."},
    {130, u"pron. rel.", u"pronom relatif", u"pron."},
    {131, u"pron. indéf.", u"pronom indéfini", u"pron."},
    {132, u"pron. indéf.", u"pronom indéfini", u"pron."},
    {133, u"pron. indéf.", u"pronom indéfini", u"pron."},
    {134, u"pron. indéf.", u"pronom indéfini", u"pron."},
    {136, u"pron. rel.", u"pronom relatif", u"pron."},
    {137, u"pron. interr.", u"pronom interrogatif", u"pron."},
    {138, u"pron. rel.", u"pronom relatif", u"pron."},
    {139, u"pron. interr.", u"pronom interrogatif", u"pron."},
    {140, u"pron. rel.", u"pronom relatif", u"pron."},
    {141, u"pron. interr.", u"pronom interrogatif", u"pron."},
    {142, u"pron. rel.", u"pronom relatif", u"pron."},
    {143, u"pron. rel. adv.", u"pronom relatif adverbial", u"pron."},
    {144, u"pron. interr.", u"pronom interrogatif", u"pron."},
    {145, u"pron. rel.", u"pronom relatif", u"pron."},
    {146, u"pron. pers.", u"pronom personnel", u"pron."},
    {148, u"pron. pers.", u"pronom personnel", u"pron."},
    {149, u"pron. pers.", u"pronom personnel", u"pron."},
    {150, u"pron. pers.", u"pronom personnel", u"pron."},
    {151, u"v.", u"verbe", u"v."},
    {152, u"conj.", u"conjonction", u"conj."},
    {153, u"conj.", u"conjonction", u"conj."},
    {154, u"conj.", u"conjonction de subordination", u"conj."},
    {155, u"conj.", u"conjonction de coordination", u"conj."},
    {156, u"conj.", u"conjonction de coordination", u"conj."},
    {157, u"conj.", u"conjonction de coordination", u"conj."},
    {163, u"conj.", u"conjonction de coordination", u"conj."},
    {164, u"conj.", u"conjonction de coordination", u"conj."},
    {165, u"conj.", u"conjonction de coordination", u"conj."},
    {166, u"conj.", u"conjonction de coordination", u"conj."},
    {167, u"conj.", u"conjonction de coordination", u"conj."},
    {168, u"conj.", u"conjonction de coordination", u"conj."},
    {169, u"conj.", u"conjonction de subordination", u"conj."},
    {170, u"conj.", u"conjonction de subordination", u"conj."},
    {171, u"conj.", u"conjonction de subordination", u"conj."},
    {172, u"conj.", u"conjonction", u"conj."},
    {173, u"conj.", u"conjonction", u"conj."},
    {174, u"conj.", u"conjonction de subordination", u"conj."},
    {175, u"conj.", u"conjonction", u"conj."},
    {176, u"guillemet", u"guillemet", u"guill."},
    {177, u"crochet", u"crochet", u"croch."},
    {178, u"accolade", u"accolade", u"accol."},
    {179, u"parenthèse", u"parenthèse", u"parent."},
    {180, u"point", u"signe de ponctuation", u"ponct."},
    {181, u"point", u"signe de ponctuation", u"ponct."},
    {183, u"point", u"signe de ponctuation", u"ponct."},
    {184, u"virg.", u"virgule", u"ponct."},
    {185, u"deux-points", u"deux-points", u"ponct."},
    {187, u"point-virgule", u"point-virgule", u"ponct."},
    {188, u"tiret", u"tiret", u"tiret"},
    {189, u"symbole", u"symbole typographique", u"symb."},
    {190, u"symbole", u"symbole typographique", u"symb."},
    {191, u"symbole", u"symbole typographique", u"symb."},
    {192, u"symbole", u"symbole typographique", u"symb."},
    {193, u"symbole", u"symbole typographique", u"symb."},
    {194, u"symbole", u"symbole typographique", u"symb."},
    {195, u"symbole", u"symbole typographique", u"symb."},
    {196, u"symbole", u"symbole typographique", u"symb."},
    {197, u"symbole", u"symbole", u"symb."},
    {198, u"ligne", u"ligne", u"ligne"},
    {202, u"variables", u"variables", u"variables"},
    {203, u"multimot", u"multimot", u"multimot"},
    {204, u"symbole", u"symbole typographique", u"symb."},
    {205, u"part. passé", u"participe passé", u"p. p."},
    {206, u"auxiliaire", u"auxiliaire", u"auxil."},
    {207, u"auxiliaire", u"auxiliaire", u"auxil."},
    {208, u"part. passé", u"participe passé", u"p. p."},
    {253, u"dét. poss.", u"déterminant possessif", u"dét."},
    {677, u"loc.", u"locution", u"loc."},
    {678, u"proverbe", u"proverbe", u"proverbe"},
    {682, u"loc. verb.", u"locution verbale", u"loc. v."},
    {683, u"loc. nom. et adj.", u"locution nominale et adjectivale", u"loc. nom. et adj."},
    {684, u"chiffre", u"chiffre", u"chiffre"},
    {714, u"mot-clic", u"mot-clic", u"hashtag"},
    {724, u"autonyme", u"autonyme", u"autonyme"},
    {726, u"segment de phrase", u"segment de phrase", u"segm."},
    {727, u"segment de phrase", u"segment de phrase", u"segm."},
    {732, u"loc. nom.", u"locution nominale", u"loc. n."},
    {744, u"mesure", u"mesure", u"mesure"},
    {756, u"JoursCoord", u"JoursCoord", u"JoursCoord"},
};
}  // namespace

namespace {
// Three arrays indexed directly by code and converted from the rows once, so that a later lookup
// is a single index with no search. Row 18 puts "adv. interr." in abreges[18], "adverbe
// interrogatif" in complets[18] and "adv." in courts[18].
struct Tables {
  TableLibellesCategories courts, abreges, complets;
  Tables() {
    // The list holds pointers, so fill acts on the members themselves; a list of the arrays would
    // hold constant copies. This has to come before the rows, which it would otherwise erase.
    for (auto& t : {&courts, &abreges, &complets}) t->fill(kdt::ChaineN(""));
    for (const Ligne& l : kLignes) {
      abreges[l.code] = kdt::ChaineN(l.abrege);
      complets[l.code] = kdt::ChaineN(l.complet);
      courts[l.code] = kdt::ChaineN(l.court);
    }
  }
};
const Tables& LesTables() {
  // The constructor runs once, at the first call, and other threads that arrive meanwhile wait for
  // it. The object is constant afterwards, so reads need no lock. Building on demand also lets
  // static initialisers of other source files ask for labels, although their order relative to
  // this one is not fixed.
  static const Tables tables;
  return tables;
}

using Plage = PlageCodes;
// Both ends belong to a range: {45, 76} is 32 codes and {756, 756} is one. The gaps matter as
// much: 77 to 79, 111, 135 and 147 are outside. A range may take in a code that has no label row,
// such as 731.
constexpr Plage kNominales[] = {{45, 76},   {80, 94},   {100, 101}, {108, 110}, {112, 134}, {136, 146},
                                {148, 150}, {677, 677}, {682, 683}, {731, 732}, {756, 756}};
// Follows the head noun of the full label: 63 "déterminant indéfini" is in and 64 "locution" is
// out, 82 is in and 83 "initiale" is out, and 184 "virgule" falls in the gap between 183 and 185.
// If an edit to kLignes changes that noun's gender, these ranges have to change with it.
constexpr Plage kAuNomMasculin[] = {{2, 3},     {18, 21},   {29, 33},   {35, 37},   {41, 42},   {45, 63},
                                    {65, 76},   {80, 82},   {84, 85},   {87, 89},   {93, 93},   {101, 101},
                                    {108, 110}, {112, 134}, {136, 146}, {148, 151}, {176, 177}, {180, 181},
                                    {183, 183}, {185, 185}, {187, 197}, {202, 208}, {678, 678}, {684, 684},
                                    {714, 714}, {724, 727}};
// Adds up the range sizes at compile time, with + 1 because the end is included: 108 to 110 gives
// 110 - 108 + 1 = 3. Overlap is not detected; a code covered by two ranges would count twice.
template <std::size_t N>
constexpr int Compte(const Plage (&plages)[N]) {
  int n = 0;
  for (const Plage& p : plages) n += p.fin - p.debut + 1;
  return n;
}
// Stops the build when an edit changes a total and the number here is not changed too. The nominal
// sum is 32 + 15 + 2 + 3 + 23 + 11 + 3 + 1 + 2 + 2 + 1 = 95. Adding one code while dropping
// another keeps the total and passes.
static_assert(Compte(kNominales) == 95 && Compte(kAuNomMasculin) == 129);
constexpr EnsemblePlages kEnsembleNominales{kNominales}, kEnsembleAuNomMasculin{kAuNomMasculin};
}  // namespace

// Like the two accessors after it, returns a reference into the one static object, so no text is
// copied. Indexing the array has no range check; a code that may be 763 or more should go through
// LibelleCategorie.
const TableLibellesCategories& NomsCategoriesCourts() { return LesTables().courts; }
const TableLibellesCategories& NomsCategoriesAbreges() { return LesTables().abreges; }
const TableLibellesCategories& NomsCategories() { return LesTables().complets; }

const kdt::ChaineN& LibelleCategorie(std::uint16_t categorie, int forme) {
  // Static because the function returns a reference: a local text would be gone by the time the
  // caller read it.
  static const kdt::ChaineN kVide("");
  // Has to precede the index, since operator[] of std::array does not check; 762 is the last code
  // that reaches the tables.
  if (categorie >= kNbCategories) return kVide;
  const Tables& t = LesTables();
  // The operands are lvalues of one type, so the conditional selects a table without copying its
  // 763 texts. A forme other than 0 or 1, negative ones included, gives the full label: for code
  // 18, 0 gives "adv.", 1 gives "adv. interr.", and 2 or 7 gives "adverbe interrogatif".
  return (forme == 0 ? t.courts : forme == 1 ? t.abreges : t.complets)[categorie];
}

bool EstCategorieNominale(std::uint16_t categorie) { return kEnsembleNominales.Contient(categorie); }
bool EstCategorieAuNomMasculin(std::uint16_t categorie) { return kEnsembleAuNomMasculin.Contient(categorie); }

// Cuts the gender and number endings off a label, then looks up what remains as a whole. "n. pr.
// m." becomes "n. pr." and gives "Nom propre"; "loc. v." has no entry and gives "Autre".
kdt::ChaineN DonneCategorieDepuisAbreviation(const kdt::ChaineN& abreviation) {
  // The names carry no accents ("Determinant", "Prefixe"), so code that compares the result must
  // spell them the same way. Labels can share a name, as "p. p." and "v." share "Verbe". "Autres",
  // given for "somme" and "non fr.", is a different text from the fallback "Autre".
  static const std::pair<const char*, const char*> kNoms[] = {
      {"accol.", "Ponctuation"}, {"adj.", "Adjectif"},     {"adv.", "Adverbe"},       {"conj.", "Conjonction"},
      {"croch.", "Ponctuation"}, {"dét.", "Determinant"},  {"guill.", "Ponctuation"}, {"interj.", "Interjection"},
      {"loc.", "Locution"},      {"n.", "Nom"},            {"n. pr.", "Nom propre"},  {"non fr.", "Autres"},
      {"num.", "Numeral"},       {"p. p.", "Verbe"},       {"parent.", "Ponctuation"}, {"ponct.", "Ponctuation"},
      {"pron.", "Pronom"},       {"préf.", "Prefixe"},     {"prép.", "Preposition"},  {"prés.", "Presentatif"},
      {"somme", "Autres"},       {"suff.", "Suffixes"},    {"symb.", "Symbole"},      {"tiret", "Ponctuation"},
      {"v.", "Verbe"},
  };
  kdt::ChaineN t = abreviation;
  // The order works from the end of the label inwards: "adj. f. pl." loses " pl.", then " f.",
  // leaving "adj.". If " pl." came last, " f." would be tested while still behind it and would
  // stay. Each ending is tried once. Its leading space is cut too; a blank left behind would match
  // no key.
  for (const char* fin : {" pl.", " m.", " f."}) {
    const kdt::ChaineN f(fin);
    if (t.TerminePar(f)) t.EnleveFin(f.Longueur());
  }
  // The whole text has to match, so "n." does not catch "n. pr." and the entries can stand in any
  // order while no key repeats. A text is built for each comparison, up to 25 in a call.
  for (const auto& [court, nom] : kNoms)
    if (t == kdt::ChaineN(court)) return kdt::ChaineN(nom);
  return kdt::ChaineN("Autre");
}
