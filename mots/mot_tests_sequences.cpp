// Reading tests the word-sequence rules ask of a single reading: the capital a
// word requires, its gender invariance, its verb co-occurrences and its
// compatible neighbouring readings, the punctuation before it.
#include "cooc/cooc_dico.h"
#include "mots/lexie.h"
#include "mots/mot.h"
#include "mots/predicats_lectures_comparees.h"
#include "mots/predicats_lectures_douteuses.h"
#include "verbule/phrase.h"

bool Mot::DoitCommencerParMajuscule(bool selonPosition, bool sigles) const {
  if (ATrait(1318) || EstCategorie(68, true)) return true;
  const kdt::ChaineN& canonique = DonneFormeCanonique();
  if (!canonique.EstVide() && kdt::UniCaractere::EstMajuscule(canonique[0]) &&
      (sigles || canonique.Longueur() == 1 || CodeCasseTexte(canonique) != 2))
    return true;
  return selonPosition && EstEnDebutDeSegment();
}

bool Mot::EstInvariableEnGenre() const {
  if (!dynamic_cast<const Mot_AvecMorpho*>(this)) return false;
  // «l'»: the elision hides the gender the full form would show.
  if (FinitParApostrophe() && (EstMotFixe(MotFixeLeDet) || EstMotFixe(MotFixeLePronPers))) return false;
  return DonneFormeAutreGenre(0, false).EstVide();
}

bool Mot::TrouveCooccurrence(int genre, std::uint16_t code, bool sousListes) const {
  if (!dynamic_cast<const Mot_Verbe*>(this)) return false;
  const CoocDico* cooc = DonneCoocLexie();
  return cooc && cooc->AccepteCodeRelationMot(genre, code, sousListes);
}

bool Mot::AVoisinCompatible() const { return TrouveAutreLectureSelonMot(SontFormesCompatibles, false, false); }

bool Mot::EstApresVirguleParentheseOuTiret() {
  if (TrouveMotAGauche(EstCategVirgule, false, true) ||
      TrouveMotAGauche([](Mot* m) { return m->EstCategorie(188); }, false, true))
    return true;
  return phrase_ && debut_ > 0 && phrase_->PremierCarDuJeton(debut_ - 1) == u'(';
}
