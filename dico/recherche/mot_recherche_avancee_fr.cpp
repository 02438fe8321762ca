/*
 * Supplies the French behaviour of an advanced-search result word: its flags, displayed category,
 * inflection summary and the values shown for domain, language level and spelling reform.
 * CompleteDepuisForme sets the flags from a dictionary form, and the displayed category depends on
 * them afterwards. The Remplis methods each build a list of code and label pairs and store it in
 * the word as a dynamic value. Domains and language levels get their codes from the context's
 * French dictionary through one helper, while the spelling status comes from the form itself.
 * Forms must be French ones, since the casts to the French type raise std::bad_cast on another.
 */
#include "dico/recherche/mot_recherche_avancee_fr.h"

#include <algorithm>
#include <string>

#include "constantes/libelles_categories.h"
#include "constantes/libelles_marques.h"
#include "dico/formes/flexions.h"
#include "dico/formes/graphies_flexion.h"
#include "dico/recherche/recherche_avancee.h"
#include "dico/recherche_dico_grimoire_francais.h"
#include "verbule/contexte_perso.h"

namespace {

const rdico::InfoFormeDicoFrancais& FR(const rdico::InfoFormeDico& f) {
  return dynamic_cast<const rdico::InfoFormeDicoFrancais&>(f);
}

// A word's codes of a per-word criterion, from the French dictionary of the context.
std::vector<std::uint32_t> Codes(const ContextePerso& contexte, const kdt::ChaineN& critere,
                                 const rdico::InfoFormeDicoFrancais& f) {
  std::vector<std::uint32_t> codes;
  // Yields null when the context has no French dictionary of this class; the code list then stays
  // empty, which callers treat as a word without codes.
  const auto* dico = dynamic_cast<const rdico::RechercheDicoGrimoireFrancais*>(contexte.DonneRechercheDicoLangue(1));
  if (const auto* structure = dico ? dico->PrendsIndexRechercheAvancee() : nullptr) {
    structure->EnumCriterePourNoMot(critere, f.NoMot, f.IndicateurA, codes);
    // Each index taken must be given back, and only after the enumeration has finished with it.
    dico->LibereIndexRechercheAvancee(structure);
  }
  return codes;
}

kdt::ChaineN NomMarque(std::uint32_t c) {
  // The bound is checked before the table is indexed; a code past the end gets an empty name.
  kdt::ChaineN n = c < kNbMarques ? NomsMarques()[c] : kdt::ChaineN("");
  return n.Minusculise();
}

}  // namespace

MotRechercheAvanceeImpl* MotRechercheAvanceeImplFR::Clone() const {
  // Nothing here keeps the pointer, so the caller has to take ownership. CloneImpl copies the
  // state into the new word.
  auto* m = new MotRechercheAvanceeImplFR();
  CloneImpl(*m);
  return m;
}

kdt::ChaineN MotRechercheAvanceeImplFR::DonneCategorieAffichee() const {
  if (Gentile()) return kdt::ChaineN("Gentile");
  return DonneCategorieDepuisAbreviation(LibelleCategorie(static_cast<std::uint16_t>(Categ()), 0));
}

void MotRechercheAvanceeImplFR::CompleteDepuisForme(rdico::InfoFormeDico& forme) {
  const auto& f = FR(forme);
  // Set before the test below, which asks Gentile() about this same word.
  MetsDrapeau(kGentile, f.EstInfoMotBit(22));
  MetsDrapeau(kNonCanonique, !f.EstFormeCanonique());
  // Only the first character is lowered: "Québécois" in category 51 becomes "québécois". The
  // emptiness test comes before the spelling is cut.
  if (Gentile() && Categ() == 51 && !Forme().EstVide())
    Forme() = Forme().SousChaine(0, 1).Minusculise() + Forme().SousChaine(1);
}

bool MotRechercheAvanceeImplFR::AppliqueGraphieRectifiee(const ContextePerso& contexte, const kdt::ChaineN& texte,
                                                         kdt::ChaineN& sortie) const {
  static const kdt::ChaineN kPeso("peso"), kPeso2(u"péso");
  // The text must start with "peso", so "pesos" becomes "pésos" when the rectified spelling is
  // active. On false, `sortie` is left unchanged.
  if (!texte.CommencePar(kPeso) || !rdico::EstOrthographeRectifieeActive(&contexte)) return false;
  sortie = texte;
  sortie.Remplace(kPeso, kPeso2);
  return true;
}

std::uint8_t MotRechercheAvanceeImplFR::ResumeFlexionsVerbe(const rdico::ListeFlexions& flexions) const {
  return rdico::ResumeNombreVerbe(flexions);
}

std::uint8_t MotRechercheAvanceeImplFR::Resume(const rdico::InfoFormeDico& forme) const {
  const auto& flexions = FR(forme).NosFlexions;
  // The word's own flag, not the form's category, decides between the number summary for verbs and
  // the gender and number summary.
  return (Drapeaux() & kResumeVerbe) ? ResumeFlexionsVerbe(flexions) : rdico::ResumeGenreNombre(flexions);
}

void MotRechercheAvanceeImplFR::RemplisDomaines(const ContextePerso& contexte, rdico::InfoFormeDico& forme,
                                                ResultatsRechercheAvanceePriveeCommun& resultats) {
  PairesTextesRechAvancee liste;
  for (std::uint32_t c : Codes(contexte, rdico::kCritereDomaine, FR(forme))) {
    const kdt::ChaineN etiquette = EtiquetteClasseDomaine(ClasseDomainePourMarque(c));
    const auto& valeurs = resultats.Filtre(4).Valeurs;
    // A domain is kept only if its class label is among the values of filter 4. Code 10, for
    // example, has class 12, so it is the label of class 12 that is compared, not the name of the
    // mark.
    if (std::any_of(valeurs.begin(), valeurs.end(), [&](const auto& p) { return p.first == etiquette; }))
      liste.emplace_back(kdt::ChaineN(std::to_string(c)), NomMarque(c));
  }
  // With no match the value is not set at all, unlike the two methods below, which store theirs in
  // every case.
  if (!liste.empty()) MetsValeurDynamique(kValDynDomaines, {std::move(liste)});
}

void MotRechercheAvanceeImplFR::RemplisNiveauxDeLangue(const ContextePerso& contexte, rdico::InfoFormeDico& forme,
                                                       ResultatsRechercheAvanceePriveeCommun&) {
  PairesTextesRechAvancee liste;
  for (std::uint32_t c : Codes(contexte, rdico::kCritereNiveauDeLangue, FR(forme)))
    liste.emplace_back(kdt::ChaineN(std::to_string(c)), NomMarque(c));
  // A word without any level code gets the neutral entry, so the list is never empty.
  if (liste.empty()) liste.emplace_back(kdt::ChaineN("1000"), ChaineTraduiteNeutreNiveauDeLangue());
  // Pairs compare by code, then by label. The codes are strings here, so do not count on numeric
  // order.
  std::stable_sort(liste.begin(), liste.end());
  MetsValeurDynamique(kValDynNiveauxDeLangue, {std::move(liste)});
}

void MotRechercheAvanceeImplFR::RemplisRectifications(const ContextePerso&, rdico::InfoFormeDico& forme,
                                                      ResultatsRechercheAvanceePriveeCommun& resultats) {
  const auto& f = FR(forme);
  PairesTextesRechAvancee liste;
  // Bit 0 wins: an Info of 3 gives "nonRectifiee" alone. With neither bit the list stays empty but
  // is still stored.
  if (f.Info & 1)
    liste.emplace_back(kdt::ChaineN("nonRectifiee"), resultats.ChaineTraduiteNonRectifiee());
  else if (f.Info & 2)
    liste.emplace_back(kdt::ChaineN("rectifie"), kdt::ChaineN(u"rectifiée"));
  MetsValeurDynamique(kValDynRectification, {std::move(liste)});
}

std::uint32_t MotRechercheAvanceeImplFR::DonneClasseCategorie(const rdico::InfoFormeDico& forme) const {
  return rdico::ClasseCategoriePourNoCateg(forme.NoCateg());
}

std::uint32_t MotRechercheAvanceeImplFR::DonneNbEtymologies(const rdico::InfoFormeDico&) const { return 0; }

rdico::ValeursRechercheForme& MotRechercheAvanceeImplFR::DonneValeursRecherche(rdico::InfoFormeDico& forme) const {
  // The reference comes from the form's own accessor, so the form should outlive its use.
  return dynamic_cast<rdico::InfoFormeDicoFrancais&>(forme).DonneValeursRecherche();
}

std::uint32_t ClasseDomainePourMarque(std::uint32_t m) {
  // This value has a class of its own and is handled before the search, as the 16-bit keys of the
  // table cannot hold it.
  if (m == 0xFFFFFFFFu) return 43;
  // Pairs of mark and class, which must stay in ascending order of mark without duplicates, since
  // the search below halves the table. A new mark has to be inserted at its place.
  static constexpr std::pair<std::uint16_t, std::uint8_t> kMarques[] = {
      {0, 1},    {1, 35},   {2, 31},   {3, 14},   {4, 23},   {5, 25},   {7, 2},    {9, 24},   {10, 12},  {11, 35},
      {12, 36},  {13, 37},  {16, 13},  {17, 14},  {18, 15},  {22, 8},   {24, 32},  {25, 13},  {26, 19},  {27, 7},
      {28, 9},   {29, 3},   {31, 4},   {32, 2},   {33, 33},  {37, 1},   {44, 16},  {45, 3},   {46, 38},  {47, 38},
      {49, 25},  {51, 4},   {52, 14},  {53, 21},  {54, 21},  {55, 18},  {58, 26},  {60, 25},  {61, 25},  {64, 31},
      {65, 10},  {66, 39},  {67, 34},  {69, 26},  {70, 27},  {72, 28},  {73, 40},  {74, 18},  {76, 19},  {77, 41},
      {80, 21},  {81, 5},   {82, 21},  {83, 11},  {84, 30},  {88, 20},  {90, 14},  {91, 19},  {92, 32},  {94, 41},
      {95, 19},  {96, 28},  {98, 26},  {99, 9},   {100, 20}, {102, 14}, {104, 6},  {105, 25}, {108, 29}, {109, 30},
      {111, 27}, {114, 23}, {115, 34}, {116, 18}, {117, 31}, {118, 41}, {119, 39}, {121, 42}, {123, 7},  {131, 22},
      {196, 17}, {258, 37}, {259, 39}};
  const auto it = std::lower_bound(std::begin(kMarques), std::end(kMarques), m,
                                   [](const auto& e, std::uint32_t v) { return e.first < v; });
  // lower_bound gives the first mark not below m, so equality must be checked: 10 finds class 12,
  // 6 stops at mark 7 and gives 0, and 300 reaches the end and gives 0.
  return it != std::end(kMarques) && it->first == m ? it->second : 0;
}

std::shared_ptr<MotRechercheAvanceeImplFR> rdico::InfoFormeDicoFrancais::CreeMotRechercheAvancee() const {
  // The word comes back blank: nothing of this form is copied into it, so CompleteDepuisForme and
  // the Remplis methods have to be called on it separately.
  return std::make_shared<MotRechercheAvanceeImplFR>();
}
