// Predicates on particular words and constructions of a node: nominal
// traits, «bonne foi», «mauvaise humeur», complements joined by a hyphen.
// Read-only node predicates; any parser's thread.
#include "analyse/predicats_mots_constructions.h"
#include "analyse/predicats_traits_flexions.h"
#include "analyse/questions_mot_tete.h"
#include "analyse/regles_tests_noeuds.h"
#include "analyse/sarbre.h"
#include "constantes/table_mots_fixes.h"
#include "kdt/chaine.h"
#include "mots/mot.h"

namespace {
// Recognises particular words and constructions from a node's traits, word and dependents. The
// tests start with the cheap conditions on the node itself, then restrict which dependents it may
// have. Some also consult other readings of the word, so a result can depend on a reading the node
// has not chosen.
bool EstMotFils(Mot* m, void*) { return m->EstMotFixe(MotFixeFils); }
}  // namespace

bool ArbreATraitNominal1128(SArbre* n) {
  if (!n) return false;
  if (NoeudATraitParmi(n, {1128, 3964, 2016, 3528, 3529, 4012})) return true;
  return n->ATraitSyntaxique(79) || n->DonneDependantGauche(215);
}

bool SArbre::EstBonneOuMauvaiseFoiOuHumeur() {
  static const kdt::ChaineN kFoi("foi");
  static const kdt::ChaineN kHumeur("humeur");
  if (!mot || (!mot->EstChaine(kFoi) && !mot->EstChaine(kHumeur))) return false;
  static constexpr std::uint16_t kGauche[] = {151, 122};
  // No left dependent other than 151 and 122 is tolerated.
  if (!DependantsGaucheTousParmi(false, nullptr, nullptr, true, 2, kGauche)) return false;
  SArbre* e = DonneDependantGauche(151);
  // Either noun goes with either adjective: «mauvaise foi» passes just as «bonne foi» does.
  return EstMotDuNoeud(e, MotFixeBonAdj) || EstMotDuNoeud(e, MotFixeMauvais);
}

bool SArbre::EstInfoFlexion1547EtCategNoeud403EtAutreLectureDeCategorie(SArbre* autre) {
  return AInfoFlexion(1547) && autre && autre->DonneCategorie() == 403 && autre->mot &&
         autre->mot->AAutreLectureDeCategorie(45);
}

bool SArbre::EstAvecComplementDroit40(bool sans372) {
  SArbre* x = DonneDependantDroite(40);
  if (!x || !(x->MotADrapeauMorpho4(false) || (x->mot && x->MotDrapeauAccord4()))) return false;
  if (!x->DependantsTousParmiCodes(false, {147})) return false;
  // With sans372 set, trait 372 excludes the pair only when both nodes have it.
  if (sans372 && ATrait(372) && x->ATrait(372)) return false;
  // A complement that can also be read as «fils» is refused only when its lexical number is
  // exactly 2.
  return !x->AAutreLectureMemeEtendue(EstMotFils, nullptr) || x->DonneNombreLex() != 2;
}

bool SArbre::EstTrait985OuTrait981EtAutres3EtCategAdjectif51() {
  if (!ACategorieDeMot(this, 51)) return false;
  for (std::int32_t t : {981, 985, 986, 983, 984})
    if (ATrait(t)) return true;
  return false;
}
