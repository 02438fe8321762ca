// The adjacent-word walk of a complete tree: for each word N and the word
// after it N2, in this order, the dash check, then the display bounds, «on»
// after a conjunction, «qu’on con…», the missing comma, the punctuation
// between the two, euphony and elision, the contraction and the spacing.
// Each check lives in its own file and keeps its own conditions.
#include "analyse/contexte_analyse.h"
#include "analyse/evaluation.h"
#include "analyse/sarbre.h"
#include "constantes/ensembles_categories.h"
#include "constantes/table_mots_fixes.h"
#include "mots/mot.h"
#include "verifications/espacements.h"
#include "verifications/verifications_surface.h"
#include "verbule/phrase.h"

namespace {

// The word the elision of W depends on: W2, or the word after it when W2 is
// a quotation mark or a punctuation sign; none after a point, «!», «?» or
// «…» that the segment goes on past («le nouveau. apt suit»): that word
// begins another sentence.
bool EstSigne(Mot* m) { return m->EstCategorie(176) || EstCategoriePonctuation(m->DonneCategorie()); }

Mot* MotApresSigne(Mot* w2, Mot* w3) {
  if (w2->ATrait(1231) || w2->ATrait(1232) || w2->ATrait(1233) || w2->ATrait(1234)) return nullptr;
  if (!EstSigne(w2)) return w2;
  // The walk skips quoted words: the word after the sign is the text's.
  if (w3 && w3->DonneDebut() == w2->DonneFin()) return w3;
  return w2->TrouveMotADroite([](Mot* m) { return !EstSigne(m); }, false, false);
}

// `w` is a verb, or an opening sign before one.
bool EstDevantVerbe(const Mot* w) {
  if (w && w->EstSigneOuvrant())
    return w->TrouveMotADroite([](Mot* m) { return m->EstCategorie151Ou204A208(); }, false, false) != nullptr;
  return w && w->EstCategorie151Ou204A208();
}

bool PeutEliderOuEuphoniser(const Mot* w) {
  return w->ATrait(1228) || w->ATrait(18) || w->ATrait(19) || w->EstMotFixe(MotFixeJusques);
}

}  // namespace

void VerifieMotsAdjacents(ContexteAnalyse* c, Maman* m, SArbre* n, SArbre* n2, SArbre* n3, bool complet, bool autonyme,
                          bool segment, PhraseImpl*) {
  Mot* w = n ? n->mot : nullptr;
  // An implicit word (no extent: an elliptic member's verb) is in no text;
  // the word before it is checked with the one after it.
  if (!w || w->DonneDebut() == w->DonneFin()) return;
  c->VerifieTiret(n, m);
  if (n2 && n2->mot && n2->mot->DonneDebut() == n2->mot->DonneFin()) {
    n2 = n3;
    n3 = nullptr;
  }
  Mot* w2 = n2 ? n2->mot : nullptr;
  if (!w2) {
    if (!autonyme && !segment && c->EstSegmentEnFinDePhrase(false) && w->PremierCarApres() != 0)
      c->VerifieEspaceApresFinDePhrase(w);
    return;
  }
  // The pair checks need the next word of the text: a tree whose words are
  // not in the text's order (a fallback tree) may hand another one.
  if (autonyme || segment || w2->DonneDebut() != w->DonneFin()) {
    if (!w2->EstDrapeauMorpho1() && (autonyme || segment)) VerifieEspaceEntreMots(c, w, w2, m);
    return;
  }
  Mot* w3 = n3 ? n3->mot : nullptr;
  const typCateg categorie = w->DonneCategorie();
  if (EstCategorieMotIntroducteur(categorie) || EstCategorieDeterminantDe(categorie)) AjusteBornesAffichage(m, w, w2);
  w->VerifieOnApresConjonction(w2, w3);
  // «qu’on» is re-formed by the detection's correction; «on» has no verb
  // form to bring in line with it.
  n->VerifieQuOnCon(n2, n3);
  w->VerifieVirguleRequise(w2, complet);
  c->VerifiePonctuationEntreMots(n, w, w2);
  if (PeutEliderOuEuphoniser(w)) c->VerifieEuphonieElision(m, w, w2, MotApresSigne(w2, w3));
  // An article that heads a group of its own, or stands before a verb
  // («de le configurer», «de le « casser »»), is a pronoun the tree misread.
  // The same holds of the partitive article that takes the preposition as its
  // own part (relation 127, «De le vin suffit»).
  const SArbre* p2 = n2->DonneNoeudPorteur();
  const bool articleSeul = p2->nbLiens == 0 || (p2->nbLiens == 1 && p2->liens[0].relation == 127 &&
                                                p2->liens[0].dependant->mot == w);
  if ((categorie == 5 || categorie == 6) && articleSeul && !EstDevantVerbe(w3)) w->VerifieContraction(w2);
  // Two words read from one typed token («au» → «à» + «le») have no typed blank between them.
  const PhraseImpl* phrase = w2->DonnePhrase();
  if (!w2->EstDrapeauMorpho1() && !(phrase && phrase->EstJetonExtra(w2->DonneDebut())))
    VerifieEspaceEntreMots(c, w, w2, m);
}
