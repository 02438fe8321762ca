// The co-occurrence veto table and the tests written so far.
#include "analyse/veto_cooc.h"

#include "analyse/contexte_analyse.h"
#include "analyse/regles_tests_noeuds.h"
#include "analyse/sarbre.h"
#include "mots/mot.h"
#include "mots/predicats_adjectifs_participes.h"
#include "mots/predicats_prepositions.h"
#include "mots/predicats_regionalismes_divers.h"
#include "mots/predicats_reglages_espaces.h"

namespace {

// Test 0 and test 1 of every slot; empty until the fill.
std::array<std::array<TestVetoCooc, 2>, kNbCasesVetoCooc> gTableVetoCooc{};

// The slot of every 10-bit category, computed once by the fill so that an
// attachment reads its test without searching the lists (294 until then).
constexpr std::size_t kNbCategories = 1024;
std::array<std::uint16_t, kNbCategories> gCaseParCategorie = [] {
  std::array<std::uint16_t, kNbCategories> t{};
  t.fill(294);
  return t;
}();

template <std::size_t N>
int PositionDans(const std::array<std::uint16_t, N>& liste, std::uint16_t c) {
  for (std::size_t i = 0; i < N; ++i)
    if (liste[i] == c) return static_cast<int>(i);
  return -1;
}

}  // namespace

std::uint16_t DonneIndiceVetoCategorie(std::uint16_t categorie) {
  if (int p = PositionDans(kCategoriesVetoGroupes, categorie); p >= 0) return static_cast<std::uint16_t>(p);
  if (int p = PositionDans(kCategoriesVetoMots, categorie); p >= 0) return static_cast<std::uint16_t>(22 + p);
  if (int p = PositionDans(kCategoriesVetoNoeuds, categorie); p >= 0) return static_cast<std::uint16_t>(155 + p);
  return 294;
}

void InitialiseTableVetoCooc() {
  for (std::size_t c = 0; c < kNbCategories; ++c)
    gCaseParCategorie[c] = DonneIndiceVetoCategorie(static_cast<std::uint16_t>(c));
  for (const LigneVetoCooc& l : kLignesVetoCooc) {
    auto& cases = gTableVetoCooc[DonneIndiceVetoCategorie(l.categorie)];
    cases[0] = l.avant;
    cases[1] = l.apres;
  }
}

TestVetoCooc DonneTestVetoCooc(std::uint16_t categorie, bool apres) {
  if (categorie >= kNbCategories) return nullptr;
  return gTableVetoCooc[gCaseParCategorie[categorie]][apres ? 1 : 0];
}

const char* DonneNomTestVetoCooc(std::uint16_t categorie, bool apres) {
  if (categorie >= kNbCategories) return "";
  const std::uint16_t indice = gCaseParCategorie[categorie];
  for (const LigneVetoCooc& l : kLignesVetoCooc)
    if (l.indice == indice) return apres ? l.nomApres : l.nomAvant;
  return "";
}

bool VetoCoocRefuseToujours(ContexteAnalyse*, SArbre*, SArbre*, std::uint16_t) { return false; }

bool VetoCoocAccepteToujours(ContexteAnalyse*, SArbre*, SArbre*, std::uint16_t) { return true; }

// ---- Relative pronouns ----------------------------------------------------------------------

bool SArbre::EstEtreOuModalEtre(bool bit2) {
  bool etre = EstMotDuNoeud(this, 1671) && DependantsTousParmiCodes(false, {203, 52});
  if (!etre && EstMotDevoirVOuPouvoir() && DependantsTousParmiCodes(false, {81, 203, 52})) {
    SArbre* objet = DonneDependant(81);
    etre = objet && EstMotDuNoeud(objet, 1671) && objet->DependantsTousParmiCodes(false, {52});
  }
  return etre && (!bit2 || (DonneTraitsVerbaux() & 2));
}

bool SArbre::EstAttendreAvecPronom(bool elargi) {
  if (!EstMotDuNoeud(this, 1564)) return false;
  if (DonneDependantGauche(287)) return true;
  return elargi && ChercheDependantGaucheRecursif([](SArbre* n) { return ACategorieDeMot(n, 108); }) != nullptr;
}

bool ContexteAnalyse::VerifieSansQueTel(SArbre* dependant, SArbre* tete) {
  if (EstHabileteMax(contextePerso) || dependant->TrouveMotPrecedent(EstMotTelOuTrait1106)) return false;
  return !tete->DonneCoocsSelon(1, 2485, 0);
}

namespace {
bool EstPronomAProposition(Mot* m) { return m->EstCategorie(131) && m->ATrait(1434); }
}  // namespace

bool VetoCoocPronomRelatifQui(ContexteAnalyse* c, SArbre* tete, SArbre* dependant, std::uint16_t genre) {
  if (genre != 0) return false;
  // Heuristic of ours: a «qui» that opens the sentence (not a segment of it) has no antecedent; its clause
  // takes the category of those of «quiconque», which stand as a noun group would («qui vivra verra», «qui
  // dort dîne»); a question keeps the interrogative «qui».
  // Heuristic of ours: so does a subject «qui» right after a preposition, which no antecedent can take
  // («tout vient à point à qui sait attendre»).
  // A word that may also be a pronoun taking a clause leaves «qui» its antecedent («il y en a plein qui partent»).
  if (dependant && dependant->mot &&
      (dependant->mot->EstEnTete() || (dependant->TrouveMotPrecedent(EstPrepositionSimple) &&
                                       !dependant->TrouveMotPrecedent(EstPronomAProposition))) &&
      !c->FinitParInterrogation()) {
    c->categorieResultat = 493;
    return true;
  }
  c->categorieResultat = tete->EstEtreOuModalEtre(true) ? 476 : 454;
  return true;
}

bool VetoCoocPronomRelatifQue(ContexteAnalyse* c, SArbre* tete, SArbre* dependant, std::uint16_t genre) {
  if (tete->EstCoordinationDeMemeVerbe()) return false;
  switch (genre) {
    case 1:
    case 2:
      c->categorieResultat = 488;
      return true;
    case 3:
      if (!c->VerifieSansQueTel(dependant, tete) || !EstMotDuNoeud(tete, 1564) || !tete->DonneDependantGauche(287))
        return false;
      c->categorieResultat = 486;
      return true;
    case 4:
      if (!c->VerifieSansQueTel(dependant, tete) || tete->EstAttendreAvecPronom(true)) return false;
      c->categorieResultat = 480;
      c->MultipliePoids(76);
      return true;
    case 6:
      if (dependant->TrouveMotPrecedent(EstMotTelAdj)) return false;
      c->categorieResultat = 490;
      return true;
    case 8: {
      SArbre* sujet = tete->DonneDependantGauche(295);
      if (dependant->mot && dependant->mot->EstOrigineEntre1Et6(true) && !tete->ATrait(2670) && sujet && sujet->mot &&
          sujet->mot->EstOrigineEntre1Et6(true) && EstMotDuNoeud(sujet, 1408))
        return false;
      c->categorieResultat = 492;
      return true;
    }
    case 9:
      c->categorieResultat = 491;
      return true;
    case 14:
      if (tete->ACooc2539EtTrait1281Ou2027SaufTrait3469() && ACategorieDeMot(tete->DonneDependantGauche(81), 108))
        return false;
      c->categorieResultat = 489;
      return true;
    default:
      return false;
  }
}
