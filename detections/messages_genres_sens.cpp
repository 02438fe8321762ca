// The alerts on nouns that exist in both genders with different senses:
// the two words named with their genders, or the agreeing word and the noun
// it was agreed with.
#include "analyse/sarbre.h"
#include "constantes/types_erreur_enums.h"
#include "detections/correction_candidate_fr.h"
#include "detections/messages.h"
#include "detections/messages_communs.h"
#include "mots/mot.h"
#include "reglages/positions_reglages.h"
#include "reglages/reglages_fr.h"
#include "verbule/guides.h"

namespace {

// The callers reject genders other than 1 and 2 before they build their text, so the empty string
// never reaches a sentence.
const char* NomDuGenre(int genre) { return genre == 1 ? "masculin" : genre == 2 ? "féminin" : ""; }

// None in the standard context; otherwise the homonyms setting below the highest writing skill.
IdReglage ReglageHomonymes(const CorrectionCandidateFR& o) {
  // The null test has to come first in the condition, since the two tests after it dereference r.
  // An author skill of 2 or more also yields no setting.
  const ReglagesFR* r = o.DonneReglagesFR();
  if (!r || r->EstContexteStandard() || r->Entier(reglages_fr::pos::kAuteurHabilete) >= 2) return IdReglage();
  return IdReglageFR(reglages_fr::pos::kConfusionsAlerterHomonymesMax);
}

// Both alerts end here, so they share their nature, error type, prism and setting. Only the text
// and the guide article differ between them.
ResultatMessage* Remplis(ResultatMessage* out, typContexte& c, const CorrectionCandidateFR& o, std::int32_t article) {
  return RemplisResultatMessage(out, 15, 1, EB_GenreToutCourt, c, article,
                                IdPrisme{ePrismeFR::AlertesOrthographeDivers}, ReglageHomonymes(o), kSansSuggestion);
}

}  // namespace

namespace messages {

ResultatMessage* MessageAlerteExisteNomFemEtNomMasc1(ResultatMessage* out, CorrectionCandidateFR& o) {
  Mot* mot = o.premierMot;
  Mot* autre = o.motReferent;
  if (!mot || !autre) return MessageVide(out);
  const int a = mot->DonneGenre();
  // When both fields hold the same word, that word has the two genders itself, so the second is
  // derived as the opposite of the first: a = 1 gives b = 2.
  const int b = autre == mot ? (a == 1 ? 2 : 1) : autre->DonneGenre();
  // The sentence contrasts two genders, so unknown or equal ones give the empty result. This test
  // also catches the b = 1 derived above from an unknown a.
  if ((a != 1 && a != 2) || (b != 1 && b != 2) || a == b) return MessageVide(out);
  typContexte c;
  c.AjouteTexte("Il existe un nom ");
  // The referent comes first with its gender b, then the first word with a. Each reference must
  // stay next to its own gender.
  c.AjouteRefMot(autre).AjouteCode(0x2002);
  c.AjouteTexte(" ").AjouteTexte(NomDuGenre(b)).AjouteTexte(" et un nom ");
  c.AjouteRefMot(mot).AjouteCode(0x2002);
  c.AjouteTexte(" ").AjouteTexte(NomDuGenre(a));
  c.AjouteTexte(". Assurez-vous que le mot choisi correspond au sens désiré.");
  return Remplis(out, c, o, ArborescenceGuide::LienDicoDef());
}

ResultatMessage* MessageAlerteExisteNomFemEtNomMasc2(ResultatMessage* out, CorrectionCandidateFR& o) {
  SArbre* nom = o.noeudReferent;
  // A missing noun yields gender 0, which the next test rejects, so nom is dereferenced below only
  // when it exists.
  const int g = nom ? nom->DonneGenreLex() : 0;
  if ((g != 1 && g != 2) || !o.premierNoeud) return MessageVide(out);
  typContexte c;
  c.AjouteTexte("Le mot ");
  c.AjouteRefMot(o.premierNoeud->DonneNoeudPorteur()).AjouteCode(1);
  c.AjouteTexte(" est accordé au ").AjouteTexte(NomDuGenre(g)).AjouteTexte(" avec le nom ");
  c.AjouteRefMot(nom->DonneNoeudPorteur()).AjouteCode(0x1002);
  // The other gender is deduced from g and not looked up: the caller must have established that
  // the noun exists in both.
  c.AjouteTexte(", mais ce nom existe aussi au ").AjouteTexte(NomDuGenre(g == 1 ? 2 : 1));
  c.AjouteTexte(". Vérifiez que l’accord convient au sens désiré.");
  return Remplis(out, c, o, guides::G_Homonyme);
}

}  // namespace messages
