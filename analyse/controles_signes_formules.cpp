// The checks of a passage framed by a parenthesis or a bracket (relations
// 108, 109, 173, 174), of a formula made of «très» or «bien» and one word
// standing alone in its paragraph (relations 20, 25), and of the nouns and
// pronouns that cannot be vocatives (relations 9, 39, 281, 321, 322).
#include "analex/predicats_lectures.h"
#include "analyse/analyseur.h"
#include "analyse/contexte_analyse.h"
#include "analyse/controles_complements.h"
#include "analyse/coocs_partages.h"
#include "analyse/coordonnant.h"
#include "analyse/preverifications_services.h"
#include "analyse/regles_provisoires.h"
#include "analyse/regles_tests_adresses_particules.h"
#include "analyse/regles_tests_complements_mots.h"
#include "analyse/regles_tests_noeuds.h"
#include "analyse/sarbre.h"
#include "constantes/table_mots_fixes.h"
#include "mots/mot.h"
#include "mots/predicats_lectures_douteuses.h"
#include "mots/predicats_noms_propres_casse.h"
#include "plateforme/verbule/phrase.h"
#include "reglages/positions_reglages.h"
#include "reglages/reglages_fr.h"

namespace {

bool EstCrochetMarque(Mot* m) { return m->EstCategorie(177) && m->EstLexieGuillemetMarque(); }

// A figure, an identifier or a form of «être» cannot be framed on its own.
bool EstCadrable(SArbre* y) { return !ACategorieDeMot(y, 69) && y->DonneCategorie() != 84 && !y->AInfoFlexion(1671); }

}  // namespace

bool ContexteAnalyse::VerifieSigneApparie(SArbre* x, SArbre* y, bool ouvrant) {
  // 1. Brackets frame a passage only when the settings use them as
  //    second-rank parentheses.
  const bool crochet = ACategorieDeMot(x, 177);
  if (crochet) {
    const ReglagesFR* reglages = x->DonneReglagesFR();
    if (!reglages || reglages->Entier(reglages_fr::pos::kParenthesesDeuxiemeRang) != 0) return false;
  }
  // 2.-3. The sign is paired within the segment and does not frame it whole.
  PhraseImpl* phrase = DonnePhrase();
  const int jeton = x->DonneDebut();
  if (!phrase || jeton >= phrase->NbJetons() || phrase->DonneTypeJumeau(jeton) != 2) return false;
  const int jumeau = phrase->DonneNoJetonJumeau(jeton);
  if (EstEnDebutDePhrase(x, this) && analyseur && analyseur->DonneFinSegment() == jumeau + 1) return false;
  if (EstEnFinDePhrase(x, this) && jumeau == 0) return false;
  // 4.
  if (ouvrant) return crochet || EstCadrable(y);
  // 5.
  if (ACategorieDeMot(y, 180) && y->ATrait(1234) &&
      y->TrouveMotPrecedent(crochet ? EstCrochetMarque : EstCategParentheseEtLexie58))
    return false;
  if (!y->DependantsTousParmiCodes(false, {109, 108})) return true;
  return EstCadrable(y);
}

bool ContexteAnalyse::VerifieFormuleAdverbeSeule(SArbre* x, SArbre* y) {
  return y->mot && (y->mot->EstMotFixe(MotFixeTres) || y->mot->EstMotFixe(MotFixeBienAdv)) && x->ATrait(3779) &&
         y->DonneDebut() < x->DonneDebut() && y->EstSansDependantPropre(false) && x->EstSansDependantPropre(false) &&
         EstParagrapheUniquePhrase(y, x);
}

// ---- A noun or pronoun excluded as a vocative ----------------------------------------------------

namespace {

bool EstLectureEtre(Mot* m, void*) { return m->EstMotFixe(MotFixeEtreV); }
bool EstLecture1783Probable(Mot* m, void*) { return EstInfoFlexion1783Probable(m); }
bool EstPaireSpecialeAvec(ContexteAnalyse* c, SArbre* n, SArbre* y) { return VerifiePairesSpeciales(c, n, y, false); }

bool EstExcluAvecTete(ContexteAnalyse* c, SArbre* x, SArbre* y, bool drapeau) {
  const bool apres = x->mot && y->DonneDebut() >= x->mot->DonneFin();
  if (apres && x->ChercheDansDependantsDroiteCtxAvec(EstPaireSpecialeAvec, c, y, true)) return true;
  const std::uint16_t k = y->DonneCategorie();
  const bool interjection = ACategorieDeMot(x, 1);
  if (k == 109 && !interjection) return true;
  if (k == 390 && apres && x->DonneCategorie() == 1 && !x->ATrait(2539)) {
    // The rule is asked only whether it accepts: its weight stays its own.
    const std::uint8_t sauve = c->poids;
    const bool complement = RegleComplementDInterjection(c, x, y);
    c->poids = sauve;
    if (complement) return true;
  }
  if (k == 68) {
    if (y->ATraitSyntaxique(20) || y->NoyauDroitEstVirgule() || !y->DependantsTousParmiCodes(false, {212, 151}))
      return true;
    SArbre* l = y->DonneDependantGauche(151);
    if (l && (!l->EstSansDependantPropre(false) || !l->ATrait(1005))) return true;
  }
  return (y->ATraitSyntaxique(20) || (drapeau && y->TrouveMotSuivant(EstCategVirgule))) && y->TermineLaPhrase(c) &&
         x->DonneCategorie() != 1 && x->DonneCategorie() != 35;
}

}  // namespace

bool EstApostropheExclue(ContexteAnalyse* c, SArbre* x, SArbre* y, bool drapeau) {
  // 1.
  if (x && EstExcluAvecTete(c, x, y, drapeau)) return true;
  // 2. A reading of «être».
  if (y->AAutreLectureMemeEtendue(EstLectureEtre, nullptr) &&
      !(EstMotDuNoeud(y, MotFixeEtreN) && y->DonneNombreLex() == 2 && !y->EstSansDependantPropre(false)))
    return true;
  // 3.-4. Dependants no vocative takes.
  if (EstMotDuNoeud(y, MotFixeQuiDeDroit) || y->EstDependantGauche122EtCondition() || y->DonneDependant(199) ||
      y->EstNomAvecDependant215(false))
    return true;
  for (std::uint16_t r : {317, 255, 205, 283})
    if (y->DonneDependantGauche(r)) return true;
  for (std::uint16_t r : {225, 43, 271})
    if (y->DonneDependantDroite(r)) return true;
  if (y->ATrait(1207) && !y->DonneDependantDroite(209)) return true;
  if (x && x->DonneCategorie() == 109) {
    if (x->DonnePersonne() != 2) return true;
    const std::uint8_t sauve = c->poids;
    const bool accord = RegleAccordAvecSujetDuDependant(c, x, y);
    c->poids = sauve;
    if (accord) return true;
  }
  // 5.-6.
  if (y->DonneCategorie() == 51 && (!EstMotDuNoeud(y, MotFixeCher) || y->DonneDependantGauche(20))) return true;
  if (EstNomPropreAvecTrait1218(y) || y->AAutreLectureMemeEtendue(EstLecture1783Probable, nullptr)) return true;
  // 7. Coordinations of kinds other than 1, 4 and 8, except kind 8192.
  if (!y->EstCoordination() || y->EstCoordinationGenre1() || y->EstCoordinationGenre4() || y->EstCoordinationGenre8())
    return false;
  return static_cast<Coordonnant*>(y)->GenreCoordination != 8192;
}
