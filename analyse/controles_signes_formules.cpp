// The checks of a passage framed by a parenthesis or a bracket (relations
// 108, 109, 173, 174) and of a formula made of «très» or «bien» and one word
// standing alone in its paragraph (relations 20, 25).
#include "analex/predicats_lectures.h"
#include "analyse/analyseur.h"
#include "analyse/contexte_analyse.h"
#include "analyse/preverifications_services.h"
#include "analyse/regles_tests_noeuds.h"
#include "analyse/sarbre.h"
#include "constantes/table_mots_fixes.h"
#include "mots/mot.h"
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
