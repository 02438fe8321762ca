/*
 * Turns categories and relations into prisms, and appends bounds for those prisms to an analysis.
 * Two arrays, each filled on first use, are indexed directly by category or relation code. The
 * appending functions drop empty prisms, so a lookup result can be passed to them without a test.
 * Plain bounds go through `AjouteBornePrisme`; bounds with a message or an extract take their own
 * path and get their content after creation.
 */
#include "verifications/prismes/bornes_prismes.h"

#include <array>
#include <initializer_list>

#include "analyse/controles.h"
#include "analyse/sarbre.h"
#include "constantes/prismes_fr.h"
#include "mots/mot.h"
#include "verbule/res_analyse.h"
#include "verifications/prismes/prismes_accords.h"

namespace {

// Table sizes, one more than the highest valid code: 762 is the last category and 335 the last
// relation.
constexpr std::uint16_t kNbCategories = 763, kNbRelations = 336;

// Both ends are included, unlike the half-open token spans of the bounds: {33, 35} covers 33, 34
// and 35, and a single code is written twice.
struct Plage {
  std::uint16_t premier, dernier;
};

template <std::size_t N>
struct Table {
  // Codes that no range covers keep this default, the empty prism, which the appending functions
  // ignore.
  std::array<IdPrisme, N> prismes{};
  // Writes the prism over each range and silently ignores codes at or beyond N. Where ranges
  // overlap, the later call wins, so the order of calls matters as soon as two of them share a
  // code.
  void Mets(IdPrisme p, std::initializer_list<Plage> plages) {
    for (const Plage& q : plages)
      for (unsigned c = q.premier; c <= q.dernier && c < N; ++c) prismes[c] = p;
  }
};

using enum ePrismeFR;

// The table is built at the first call and lives until the program ends, so the returned reference
// stays valid.
const Table<kNbCategories>& PrismesParCategorie() {
  static const Table<kNbCategories> kTable = [] {
    Table<kNbCategories> t;
    t.Mets(NomsPropres, {{47, 47}, {68, 68}, {300, 300}});
    t.Mets(NomsCommuns, {{45, 46}});
    t.Mets(AdjectifsQualificatifs, {{51, 51}, {67, 67}});
    t.Mets(AdjectifsIndefinis, {{52, 52}});
    t.Mets(AdjectifsInterrogatifs, {{60, 60}, {65, 65}});
    t.Mets(AdjectifsVerbaux, {{208, 208}});
    t.Mets(VerbesAvecAuxiliaire, {{205, 205}});
    t.Mets(VerbesSansAuxiliaire, {{151, 151}});
    t.Mets(VerbesAuxiliaires, {{206, 207}});
    // 36 and 37 are left out of the run because the comparatives take them in the next call, as
    // the negatives take 30 and 32.
    t.Mets(AdverbesPrincipaux, {{29, 29}, {31, 31}, {33, 35}, {38, 38}, {42, 42}, {66, 66}});
    t.Mets(AdverbesComparatifs, {{36, 37}, {101, 101}});
    t.Mets(AdverbesNegatifs, {{20, 21}, {30, 30}, {32, 32}});
    t.Mets(AdverbesInterrogatifs, {{18, 18}, {41, 41}});
    t.Mets(AdverbesExclamatifs, {{19, 19}});
    t.Mets(PronomsPersonnels, {{108, 110}, {112, 113}, {146, 146}, {148, 150}});
    t.Mets(PronomsDemonstratifs, {{119, 122}});
    t.Mets(PronomsExclamatifs, {{118, 118}});
    t.Mets(PronomsIndefinis, {{124, 124}, {129, 129}, {131, 134}, {257, 257}});
    t.Mets(PronomsInterrogatifs, {{114, 117}, {125, 125}, {127, 127}, {137, 137}, {139, 139}, {141, 141}, {144, 144}});
    t.Mets(PronomsPossessifs, {{123, 123}});
    t.Mets(PronomsRelatifs,
           {{126, 126}, {128, 128}, {130, 130}, {136, 136}, {138, 138}, {140, 140}, {142, 143}, {145, 145}});
    t.Mets(DeterminantsExclamatifs, {{58, 58}, {61, 61}, {255, 255}});
    t.Mets(DeterminantsIndefinis, {{54, 57}, {63, 63}, {256, 256}});
    t.Mets(DeterminantsInterrogatifs, {{59, 59}, {62, 62}});
    t.Mets(DeterminantsPartitifs, {{254, 254}});
    t.Mets(DeterminantsRelatifs, {{80, 82}});
    t.Mets(DeterminantsAutres, {{53, 53}});
    t.Mets(NumerauxCardinaux, {{69, 69}, {71, 72}, {76, 76}, {100, 100}, {466, 466}});
    t.Mets(NumerauxOrdinaux, {{73, 75}});
    t.Mets(NumerauxRomains, {{70, 70}});
    t.Mets(Prepositions, {{4, 9}, {11, 15}, {43, 43}, {328, 328}});
    t.Mets(ConjonctionsDeCoordination, {{155, 157}, {163, 168}});
    t.Mets(ConjonctionsDeSubordination, {{10, 10}, {16, 17}, {152, 154}, {169, 175}, {247, 247}});
    t.Mets(Interjections, {{1, 1}});
    t.Mets(SignesPonctuations, {{180, 181}, {183, 185}, {187, 188}});
    t.Mets(SignesPaires, {{176, 179}});
    t.Mets(Nominaux, {{226, 226},
                      {333, 333},
                      {359, 359},
                      {368, 369},
                      {371, 374},
                      {378, 378},
                      {386, 386},
                      {426, 426},
                      {510, 511},
                      {513, 513}});
    t.Mets(Prepositionnels, {{251, 251},
                             {284, 284},
                             {327, 327},
                             {344, 347},
                             {349, 349},
                             {360, 361},
                             {363, 364},
                             {389, 390},
                             {392, 397},
                             {399, 413},
                             {415, 418},
                             {428, 429},
                             {431, 432},
                             {436, 449},
                             {704, 704}});
    t.Mets(VerbauxPropConjonctives,
           {{337, 338}, {340, 340}, {342, 342}, {375, 375}, {450, 451}, {463, 463}, {468, 468}});
    t.Mets(VerbauxPropIncises, {{282, 283}});
    // The gaps are deliberate boundaries: 426 belongs to `Nominaux`, 428, 429, 431 and 432 to
    // `Prepositionnels`. Joining these ranges into 419 to 435 would overwrite those entries, since
    // this call comes after theirs.
    t.Mets(VerbauxPropInfinitives, {{419, 425}, {427, 427}, {430, 430}, {433, 433}, {435, 435}});
    t.Mets(VerbauxPropParticipiales, {{279, 279}, {315, 315}, {351, 352}, {512, 512}});
    t.Mets(VerbauxPropRelatives, {{452, 454}, {478, 497}, {698, 698}});
    t.Mets(Parentheses, {{264, 268}});
    // The last five calls name framework prisms by number, whereas those above use the module's
    // own enumeration.
    t.Mets(ePrisme{51}, {{94, 94}});
    t.Mets(ePrisme{56}, {{91, 91}, {248, 248}, {756, 756}});
    t.Mets(ePrisme{58}, {{90, 90}, {343, 343}, {385, 385}, {387, 387}, {697, 697}});
    t.Mets(ePrisme{61}, {{93, 93}, {209, 219}});
    t.Mets(ePrisme{62}, {{87, 87}});
    return t;
  }();
  return kTable;
}

// Same construction as the category table, indexed by relation. Relations in no range, such as 66,
// 70 or 296, give the empty prism.
const Table<kNbRelations>& PrismesParRelation() {
  static const Table<kNbRelations> kTable = [] {
    Table<kNbRelations> t;
    t.Mets(Sujets, {{295, 295}});
    t.Mets(SujetsReels, {{297, 299}});
    t.Mets(ComplDObjetDirectCOD, {{81, 81}, {83, 83}});
    t.Mets(ComplDObjetIndirectCOI, {{84, 85}});
    t.Mets(
        ComplAdverbiaux,
        {{30, 30}, {57, 65}, {67, 69}, {72, 74}, {86, 87}, {135, 135}, {141, 141}, {292, 292}, {294, 294}, {305, 305}});
    t.Mets(PronomsSansFonction, {{287, 287}});
    t.Mets(AttributsDuSujet, {{50, 50}});
    t.Mets(AttributsDuCOD, {{51, 51}});
    t.Mets(Epithetes, {{150, 151}});
    t.Mets(ComplDuNomNominaux, {{92, 92}});
    t.Mets(ComplDuNomPropositionnels, {{94, 94}, {96, 96}});
    t.Mets(ComplDeLAdjectifNominaux, {{89, 89}});
    t.Mets(ComplDeLAdjectifPropositionnels, {{91, 91}});
    return t;
  }();
  return kTable;
}

}  // namespace

// The bound is checked before indexing: 762 reads the table, 763 gives the empty prism.
IdPrisme DonneIdPrismePourCategorie(std::uint16_t categorie) {
  return categorie < kNbCategories ? PrismesParCategorie().prismes[categorie] : IdPrisme();
}

IdPrisme DonneIdPrismePourRelation(std::uint16_t relation) {
  return relation < kNbRelations ? PrismesParRelation().prismes[relation] : IdPrisme();
}

void AjouteBornePrisme(SortiePrismes& sortie, int debut, int fin, IdPrisme prisme) {
  // An empty or reversed span is dropped here, so callers need not compare the two ends first.
  if (prisme.EstVide() || fin <= debut) return;
  sortie.bornes.push_back(sortie.resultat.Cree<BornePrismeMsg>(debut, fin, prisme, 0));
}

void AjouteBornePrismeNoeud(SortiePrismes& sortie, SArbre* noeud, std::uint16_t genre, IdPrisme prisme,
                            const ErrInfoImpl* info) {
  if (!noeud || prisme.EstVide()) return;
  std::uint16_t debut = 0, fin = 0;
  // The bounds come from the node's carrier, which may differ from the node passed in. Both ends
  // start at 0, so if they are left unset the span is empty and no bound is added.
  noeud->DonneNoeudPorteur()->DonneBornesDetection(&debut, &fin, genre, false);
  if (!info) {
    AjouteBornePrisme(sortie, debut, fin, prisme);
    return;
  }
  // This path does not go through `AjouteBornePrisme`, so it has to repeat the empty-span test.
  if (fin <= debut) return;
  auto* borne = sortie.resultat.Cree<BornePrismeMsg>(debut, fin, prisme, 17);
  borne->PrendsMsg(info);
  sortie.bornes.push_back(borne);
}

void AjouteBornePrismeExtraitsNoeud(SortiePrismes& sortie, SArbre* noeud, std::uint16_t genre, IdPrisme prisme) {
  if (!noeud || prisme.EstVide()) return;
  SArbre* n = noeud->DonneNoeudPorteur();
  std::uint16_t debut = 0, fin = 0;
  n->DonneBornesDetection(&debut, &fin, genre, false);
  const bool participiale = prisme == IdPrisme(ePrismeFR::VerbauxPropParticipiales);
  // Skips the left dependant 291: a clause at [10, 18) whose dependant ends at 12 is marked as
  // [12, 18). Other participial categories keep their detection start.
  if (participiale && n->DonneCategorie() == 512)
    if (SArbre* g = n->DonneDependantGauche(291)) debut = static_cast<std::uint16_t>(g->DonneFin());
  BornePrismeMsg* b = AjouteBornePrismeExtraitsPhrase(sortie, debut, fin, prisme, 17);
  // No bound was made, so there is nothing to attach an extract to.
  if (!b) return;
  SArbre* tete = n;
  // The conjugated verb replaces the carrier only when it exists and has a word; otherwise the
  // extract falls back to the carrier's own head word.
  if (participiale || prisme == IdPrisme(ePrismeFR::VerbauxPropInfinitives))
    if (SArbre* v = DonneNoeudVerbeConjugue(n); v && v->mot) tete = v;
  // If the chosen node has no word, the bound stays without this extract.
  if (tete->mot) b->AjouteExtrait({tete->mot->DonneDebut(), tete->mot->DonneFin(), kRoleMotDuGroupe});
}

void AjouteBornePrismeMot(SortiePrismes& sortie, Mot* mot, IdPrisme prisme) {
  if (mot) AjouteBornePrisme(sortie, mot->DonneDebut(), mot->DonneFin(), prisme);
}
